#include "CsvWriter.h"

#include "HeadlessHost.h"

#include <sstream>

namespace runner {
namespace {

std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> parts;
    std::istringstream in(list);
    std::string part;
    while (std::getline(in, part, ',')) {
        const std::size_t begin = part.find_first_not_of(' ');
        const std::size_t end = part.find_last_not_of(' ');
        if (begin != std::string::npos) {
            parts.push_back(part.substr(begin, end - begin + 1));
        }
    }
    return parts;
}

VECTOR3 Cross(const VECTOR3& a, const VECTOR3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

void AddTo(VECTOR3& sum, const VECTOR3& v) {
    sum.x += v.x;
    sum.y += v.y;
    sum.z += v.z;
}

}  // namespace

CsvWriter::~CsvWriter() {
    Close();
}

bool CsvWriter::CheckValues(const std::string& values, std::string& error) {
    const std::vector<std::string> names = Split(values);
    if (names.empty()) {
        error = "--values names no value";
        return false;
    }
    for (const std::string& name : names) {
        if (name != "pos" && name != "vel" && name != "force" && name != "moment" && !IsValueName(name)) {
            error = "unknown value \"" + name + "\" in --values (pos, vel, force, moment, " + ValueNameList() + ")";
            return false;
        }
    }
    return true;
}

bool CsvWriter::Open(const std::string& path, const std::string& values, const std::vector<std::string>& vessels,
                     const VesselWatch& watch, std::string& error) {
    if (!CheckValues(values, error)) {
        return false;
    }
    for (const std::string& name : Split(values)) {
        if (name == "pos") {
            items.push_back({Column::Pos, ValueId::Mass});
        } else if (name == "vel") {
            items.push_back({Column::Vel, ValueId::Mass});
        } else if (name == "force") {
            items.push_back({Column::Force, ValueId::Mass});
        } else if (name == "moment") {
            items.push_back({Column::Moment, ValueId::Mass});
        } else {
            items.push_back({Column::Value, ValueIdOf(name)});
        }
        needsForces = needsForces || name == "force" || name == "moment";
    }
    if (vessels.empty()) {
        for (const WatchedVessel& w : watch.Vessels()) {
            if (w.handle != nullptr) {
                chosen.push_back({w.handle, w.name});
            }
        }
    } else {
        for (const std::string& name : vessels) {
            ObjectHandle handle = oapiGetVesselByName(name.c_str());
            if (handle == nullptr) {
                error = "--vessels names \"" + name + "\", which the scenario does not have";
                return false;
            }
            chosen.push_back({handle, name});
        }
    }
    forces.resize(watch.Vessels().size() + 64);
    moments.resize(forces.size());
    file = std::fopen(path.c_str(), "w");
    if (file == nullptr) {
        error = "cannot write " + path;
        return false;
    }
    std::fprintf(file, "t");
    const std::vector<std::string> names = Split(values);
    for (const Chosen& c : chosen) {
        for (const std::string& name : names) {
            if (name == "pos" || name == "vel" || name == "force" || name == "moment") {
                std::fprintf(file, ",%s.%s.x,%s.%s.y,%s.%s.z", c.name.c_str(), name.c_str(), c.name.c_str(),
                             name.c_str(), c.name.c_str(), name.c_str());
            } else {
                std::fprintf(file, ",%s.%s", c.name.c_str(), name.c_str());
            }
        }
    }
    std::fprintf(file, "\n");
    return true;
}

void CsvWriter::WriteRow(double time, const VesselWatch& watch) {
    if (file == nullptr) {
        return;
    }
    if (needsForces) {
        const std::size_t known = watch.Vessels().size();
        if (forces.size() < known) {
            // A vessel created during the run; rare, so the growth may allocate.
            forces.resize(known + 64);
            moments.resize(known + 64);
        }
        for (std::size_t i = 0; i < known; ++i) {
            forces[i] = VECTOR3{0.0, 0.0, 0.0};
            moments[i] = VECTOR3{0.0, 0.0, 0.0};
        }
        for (const headless::AppliedForce& f : headless::LastStepForces()) {
            const int i = watch.IndexOf(f.vessel);
            if (i >= 0) {
                AddTo(forces[static_cast<std::size_t>(i)], f.force);
                AddTo(moments[static_cast<std::size_t>(i)], Cross(f.pos, f.force));
            }
        }
    }
    std::fprintf(file, "%.6f", time);
    for (const Chosen& c : chosen) {
        VESSEL* v = oapiGetVesselInterface(c.handle);
        const int i = watch.IndexOf(c.handle);
        VECTOR3 thrust{0.0, 0.0, 0.0};
        VECTOR3 thrustMoment{0.0, 0.0, 0.0};
        if (v != nullptr && needsForces) {
            const unsigned count = v->GetThrusterCount();
            for (unsigned t = 0; t < count; ++t) {
                ThrusterHandle th = v->GetThrusterHandleByIndex(t);
                const double level = v->GetThrusterLevel(th);
                if (level > 0.0) {
                    VECTOR3 dir{};
                    VECTOR3 ref{};
                    v->GetThrusterDir(th, dir);
                    v->GetThrusterRef(th, ref);
                    const double f = level * v->GetThrusterMax(th);
                    const VECTOR3 force{dir.x * f, dir.y * f, dir.z * f};
                    AddTo(thrust, force);
                    AddTo(thrustMoment, Cross(ref, force));
                }
            }
        }
        for (const Item& item : items) {
            VECTOR3 triple{0.0, 0.0, 0.0};
            switch (item.column) {
            case Column::Value: {
                double value = 0.0;
                if (v != nullptr && ReadValue(c.handle, item.value, value)) {
                    std::fprintf(file, ",%.9g", value);
                } else {
                    std::fprintf(file, ",");
                }
                continue;
            }
            case Column::Pos:
                if (v != nullptr) {
                    v->GetGlobalPos(triple);
                }
                break;
            case Column::Vel:
                if (v != nullptr) {
                    v->GetGlobalVel(triple);
                }
                break;
            case Column::Force:
                if (i >= 0) {
                    triple = forces[static_cast<std::size_t>(i)];
                }
                AddTo(triple, thrust);
                break;
            case Column::Moment:
                if (i >= 0) {
                    triple = moments[static_cast<std::size_t>(i)];
                }
                AddTo(triple, thrustMoment);
                break;
            }
            if (v == nullptr) {
                std::fprintf(file, ",,,");
            } else {
                std::fprintf(file, ",%.9g,%.9g,%.9g", triple.x, triple.y, triple.z);
            }
        }
    }
    std::fprintf(file, "\n");
}

bool CsvWriter::Close() {
    if (file == nullptr) {
        return true;
    }
    const bool ok = std::ferror(file) == 0;
    const bool closed = std::fclose(file) == 0;
    file = nullptr;
    return ok && closed;
}

}  // namespace runner
