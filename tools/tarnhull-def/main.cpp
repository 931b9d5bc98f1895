// tarnhull-def: builds a vessel class's definition block from its TOML text
// (as "test.ves" or appended to a copy of the vessel module), checks a text,
// dumps the block at the end of any file back to text, and lists what
// scenarios and keys refer to. Exit codes: 0 success, 1 a problem of the
// definition, 2 a usage or file problem.

#include "DefinitionCatalog.h"
#include "DefinitionDecoder.h"
#include "DefinitionEncoder.h"
#include "DefinitionFile.h"
#include "DefinitionText.h"
#include "ModuleFile.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

using namespace tarnhull;
using namespace tarnhull::deftext;

constexpr int kSuccess = 0;
constexpr int kDefinitionProblem = 1;
constexpr int kUsageOrFileProblem = 2;

/// Reads a definition text; prints its problems. The exit code, kSuccess
/// with `out` set when the text is accepted.
int ReadText(const std::string& path, VesselDefinition& out) {
    std::string text;
    if (!ReadTextFile(path, text)) {
        std::cerr << path << ": cannot read the definition file: check its name\n";
        return kUsageOrFileProblem;
    }
    TextReadResult result = ReadDefinitionText(text, path, ReadTextFile);
    for (const TextProblem& problem : result.problems) {
        std::cerr << problem.Describe() << "\n";
    }
    if (!result.Accepted()) {
        std::cerr << path << ": " << result.problems.size() << " problem(s); nothing was written\n";
        return kDefinitionProblem;
    }
    out = std::move(result.definition);
    return kSuccess;
}

/// Loads the block at the end of `path`; prints why when it cannot.
int LoadBlock(const std::string& path, DecodeOutcome& outcome) {
    Bytes file;
    if (!ReadBinaryFile(path, file)) {
        std::cerr << path << ": cannot read the file: check its name\n";
        return kUsageOrFileProblem;
    }
    outcome = LoadDefinitionBytes(file.data(), file.size());
    if (outcome.Loaded()) {
        return kSuccess;
    }
    if (outcome.kind == BlockKind::None || outcome.status == LoadStatus::BadTailSize) {
        std::cerr << path << ": holds no definition block at its end (" << LoadStatusName(outcome.status)
                  << "): give a module copy or a test.ves built by this tool\n";
        return kUsageOrFileProblem;
    }
    std::cerr << path << ": the module refuses this block (" << LoadStatusName(outcome.status) << ")\n";
    for (const DefinitionProblem& problem : outcome.problems) {
        std::cerr << path << ": " << DescribeProblem(problem) << "\n";
    }
    return kDefinitionProblem;
}

int Build(const std::string& definitionPath, const std::string& modulePath, const std::string& outputPath) {
    VesselDefinition definition;
    if (const int code = ReadText(definitionPath, definition); code != kSuccess) {
        return code;
    }
    const Bytes block = EncodeBlock(definition);
    if (block.empty()) {
        std::cerr << definitionPath << ": the block would be longer than a block can be (4 GiB)\n";
        return kDefinitionProblem;
    }
    // The module reads what is written: a block it would refuse is never
    // written, whatever the text held.
    const DecodeOutcome reread = DecodeBlock(block.data(), block.size());
    if (!reread.Loaded()) {
        std::cerr << definitionPath << ": the module would refuse the block built from this text ("
                  << LoadStatusName(reread.status) << "); nothing was written\n";
        for (const DefinitionProblem& problem : reread.problems) {
            std::cerr << definitionPath << ": " << DescribeProblem(problem) << "\n";
        }
        return kDefinitionProblem;
    }
    Bytes file;
    if (!modulePath.empty()) {
        if (!ReadBinaryFile(modulePath, file)) {
            std::cerr << modulePath << ": cannot read the module file: check --module\n";
            return kUsageOrFileProblem;
        }
        file = WithoutBlock(file);
    }
    file.insert(file.end(), block.begin(), block.end());
    if (!WriteBinaryFile(outputPath, file)) {
        std::cerr << outputPath << ": cannot write the output file: check -o and the folder\n";
        return kUsageOrFileProblem;
    }
    std::cout << outputPath << ": block of " << block.size() << " bytes written"
              << (modulePath.empty() ? "" : " after the module's code") << "\n";
    return kSuccess;
}

int Check(const std::string& definitionPath) {
    VesselDefinition definition;
    if (const int code = ReadText(definitionPath, definition); code != kSuccess) {
        return code;
    }
    std::cout << definitionPath << ": accepted, a block of " << EncodeBlock(definition).size() << " bytes\n";
    return kSuccess;
}

int Dump(const std::string& path) {
    DecodeOutcome outcome;
    if (const int code = LoadBlock(path, outcome); code != kSuccess) {
        return code;
    }
    std::cout << WriteDefinitionText(outcome.definition);
    return kSuccess;
}

int Catalog(const std::string& path) {
    Bytes file;
    if (!ReadBinaryFile(path, file)) {
        std::cerr << path << ": cannot read the file: check its name\n";
        return kUsageOrFileProblem;
    }
    VesselDefinition definition;
    if (EndsInBlock(file)) {
        DecodeOutcome outcome;
        if (const int code = LoadBlock(path, outcome); code != kSuccess) {
            return code;
        }
        definition = std::move(outcome.definition);
    } else if (const int code = ReadText(path, definition); code != kSuccess) {
        return code;
    }
    std::cout << CatalogText(definition);
    return kSuccess;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Builds, checks and dumps the definition block of a Tarnhull vessel class."};
    // The same options on every system: on Windows "/name" stays a path.
    app.allow_windows_style_options(false);
    app.require_subcommand(1);

    std::string definitionPath;
    std::string modulePath;
    std::string outputPath;
    CLI::App* build = app.add_subcommand("build", "Build the block of a definition text");
    build->add_option("definition", definitionPath, "The definition text (TOML)")->required();
    build->add_option("--module", modulePath,
                      "A vessel module file to copy; the output is that copy with the block appended "
                      "(a block it already carries is replaced)");
    build->add_option("-o,--output", outputPath, "The file to write: test.ves, or the module copy")->required();

    CLI::App* check = app.add_subcommand("check", "Report every problem of a definition text");
    check->add_option("definition", definitionPath, "The definition text (TOML)")->required();

    std::string filePath;
    CLI::App* dump = app.add_subcommand("dump", "Write the block at the end of a file as definition text");
    dump->add_option("file", filePath, "A module copy or a test.ves")->required();

    CLI::App* catalog =
        app.add_subcommand("catalog", "List animations, thruster groups, meshes, docks, touchdown sets and crew seats");
    catalog->add_option("file", filePath, "A definition text, a module copy or a test.ves")->required();

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int code = app.exit(error);
        return code == 0 ? kSuccess : kUsageOrFileProblem;
    }
    try {
        if (build->parsed()) {
            return Build(definitionPath, modulePath, outputPath);
        }
        if (check->parsed()) {
            return Check(definitionPath);
        }
        if (dump->parsed()) {
            return Dump(filePath);
        }
        return Catalog(filePath);
    } catch (const std::bad_alloc&) {
        std::cerr << "out of memory\n";
        return kUsageOrFileProblem;
    }
}
