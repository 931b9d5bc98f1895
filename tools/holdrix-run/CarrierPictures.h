// When a run pictures its carrier (CarrierPicture.h) and what the pictures
// are called. With --svg FILE: one picture at the end of the run, FILE;
// one at each --svg-at time T and at each scripted save, named after FILE
// with the time: "hauler.svg" at 12.5 s gives "hauler-t12.50.svg" (a
// picture due twice at one time is written once). Each picture written is
// told in the timeline ("picture hauler-t12.50.svg").
#pragma once

#include "RunConfig.h"
#include "VesselWatch.h"

#include <string>
#include <vector>

namespace runner {

/// The name of the picture taken at `time` for the --svg name `svg`.
std::string PictureName(const std::string& svg, double time);

class CarrierPictures {
public:
    /// Nothing is pictured when `config.svg` is empty.
    CarrierPictures(const RunConfig& config, VesselWatch& watch);

    /// Before the run: the carrier exists and every --svg-at time lies in
    /// the run of `duration` seconds; false with `error`.
    bool Check(double duration, std::string& error);
    /// The --svg-at pictures due by simulation time `time`.
    bool TakeDue(double time, std::string& error);
    /// The picture of a scripted save at `time`.
    bool TakeAtSave(double time, std::string& error);
    /// The picture at the end of the run.
    bool TakeFinal(std::string& error);

private:
    bool Take(const std::string& path, std::string& error);

    const RunConfig& config;
    VesselWatch& watch;
    ObjectHandle carrier = nullptr;
    std::vector<double> times;  ///< the --svg-at times, in order
    std::size_t nextTime = 0;
    std::vector<std::string> written;
};

}  // namespace runner
