// tarnhull-def: builds a vessel class's definition block from its TOML text
// (as "test.ves" or appended to a copy of the vessel module, with the
// class's configuration file if asked), checks a text, dumps the block at
// the end of any file back to text, and lists what scenarios and keys refer
// to. Exit codes: 0 success (also with warnings, unless --strict), 1 a
// problem of the definition, 2 a usage or file problem.

#include "ClassConfig.h"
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

/// Whether warnings refuse a definition (--strict) or are only told.
enum class Warnings { Tell, Refuse };

/// Reads a definition text; prints its problems and warnings (as problems
/// when they refuse it). The exit code, kSuccess with `out` set and
/// `warnings` counted when the text is accepted.
int ReadText(const std::string& path, Warnings mode, VesselDefinition& out, std::size_t& warnings) {
    std::string text;
    if (!ReadTextFile(path, text)) {
        std::cerr << path << ": cannot read the definition file: check its name\n";
        return kUsageOrFileProblem;
    }
    TextReadResult result = ReadDefinitionText(text, path, ReadTextFile);
    for (const TextProblem& problem : result.problems) {
        std::cerr << problem.Describe() << "\n";
    }
    // Warnings are printed before either refusal below, so one run shows problems and warnings
    // together. When they refuse the text they are described like problems, without the "warning"
    // label.
    for (const TextProblem& warning : result.warnings) {
        std::cerr << (mode == Warnings::Refuse ? warning.Describe() : warning.Describe("warning")) << "\n";
    }
    if (!result.Accepted()) {
        std::cerr << path << ": " << result.problems.size() << " problem(s); nothing was written\n";
        return kDefinitionProblem;
    }
    // Reached only by a text without problems of its own, so the count told here is of warnings
    // alone. `out` and `warnings` are still untouched on this return, as on the earlier ones.
    if (mode == Warnings::Refuse && !result.warnings.empty()) {
        std::cerr << path << ": " << result.warnings.size()
                  << " problem(s), warnings that --strict refuses; nothing was written\n";
        return kDefinitionProblem;
    }
    warnings = result.warnings.size();
    out = std::move(result.definition);
    return kSuccess;
}

// Empty for no warnings, so a caller can append it to its success line without a test; 2 gives ",
// with 2 warning(s)".
std::string WarningsNote(std::size_t warnings) {
    return warnings == 0 ? "" : ", with " + std::to_string(warnings) + " warning(s)";
}

/// What build writes besides the block.
struct BuildOutputs {
    std::string modulePath;
    std::string outputPath;
    /// The folder of the class configuration; empty for none.
    std::string configFolder;
    /// The class name; empty: the output's file name.
    std::string className;
};

/// The class configuration of the module copy just written.
int WriteConfig(const std::string& definitionPath, const BuildOutputs& outputs) {
    // The module name follows the output file even when --class names the class, because the
    // configuration has to point at the file that was written. With -o Modules/MyShip.so and
    // --class Other, class Other is served by module MyShip.
    const std::string moduleName = ClassNameOfModule(outputs.outputPath);
    const std::string className = outputs.className.empty() ? moduleName : outputs.className;
    const std::string path = WriteClassConfig(outputs.configFolder, className,
                                              ClassConfigText(className, moduleName, definitionPath))
                                 .value_or("");
    // A failed write arrives here as an empty path, through value_or above.
    if (path.empty()) {
        std::cerr << outputs.configFolder << ": cannot write " << className
                  << ".cfg there: check --config and the folder\n";
        return kUsageOrFileProblem;
    }
    std::cout << path << ": class " << className << " served by module " << moduleName << "\n";
    return kSuccess;
}

/// Refuses a class name that a class file or a scenario cannot hold.
int CheckClassName(const BuildOutputs& outputs) {
    // The class name is used only in the configuration file, so without a folder for it there is
    // nothing to check.
    if (outputs.configFolder.empty()) {
        return kSuccess;
    }
    // The name is picked by the same rule as in WriteConfig, so the name checked is the name
    // written; change both together. `given` also steers the message: a name taken from -o is
    // quoted, its origin is told, and --class is offered as the way out.
    const bool given = !outputs.className.empty();
    const std::string name = given ? outputs.className : ClassNameOfModule(outputs.outputPath);
    if (const std::optional<std::string> problem = ClassNameProblem(name)) {
        std::cerr << (given ? "--class " : "class name \"") << name << (given ? "" : "\" (from -o)") << ": "
                  << *problem << (given ? "" : "; give --class NAME") << "\n";
        return kUsageOrFileProblem;
    }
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
    // These two cases mean that the file carries no block, which makes it a wrong file (exit 2)
    // and not a bad definition (exit 1). The kind alone would not tell: LocateBlockFromTail sets
    // it as soon as the magic matches, before it finds that tailSize does not fit the file.
    if (outcome.kind == BlockKind::None || outcome.status == LoadStatus::BadTailSize) {
        std::cerr << path << ": holds no definition block at its end (" << LoadStatusName(outcome.status)
                  << "): give a module copy or a test.ves built by this tool\n";
        return kUsageOrFileProblem;
    }
    std::cerr << path << ": the module refuses this block (" << LoadStatusName(outcome.status) << ")\n";
    // The list adds detail to the status above and may be empty, so the status name is printed in
    // either case.
    for (const DefinitionProblem& problem : outcome.problems) {
        std::cerr << path << ": " << DescribeProblem(problem) << "\n";
    }
    return kDefinitionProblem;
}

// Everything that can refuse the definition runs before the first write: class name, text,
// encoding, then a decoding of the encoded block. The output file is written next and the class
// configuration last, so a failure there returns 2 with the output file already in place.
int Build(const std::string& definitionPath, const BuildOutputs& outputs, Warnings mode) {
    const std::string& modulePath = outputs.modulePath;
    const std::string& outputPath = outputs.outputPath;
    // Checked first because the name is not used until after the output is written; a bad name
    // found that late would leave a module copy without its configuration.
    if (const int code = CheckClassName(outputs); code != kSuccess) {
        return code;
    }
    VesselDefinition definition;
    std::size_t warnings = 0;
    if (const int code = ReadText(definitionPath, mode, definition, warnings); code != kSuccess) {
        return code;
    }
    const Bytes block = EncodeBlock(definition);
    // An empty block is how the encoder reports that it could not build one.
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
    // Stays empty without --module, so the output is then the block alone, as in a test.ves.
    Bytes file;
    if (!modulePath.empty()) {
        if (!ReadBinaryFile(modulePath, file)) {
            std::cerr << modulePath << ": cannot read the module file: check --module\n";
            return kUsageOrFileProblem;
        }
        // Takes off a block the module already carries, so that building from an earlier output
        // replaces its block. Without this the old block would stay in the file as dead bytes
        // before the new one, and each rebuild would make the file longer.
        file = WithoutBlock(file);
    }
    // The block has to be the very end of the file, because it is found from the last 8 bytes.
    // Nothing may be appended after it.
    file.insert(file.end(), block.begin(), block.end());
    if (!WriteBinaryFile(outputPath, file)) {
        std::cerr << outputPath << ": cannot write the output file: check -o and the folder\n";
        return kUsageOrFileProblem;
    }
    std::cout << outputPath << ": block of " << block.size() << " bytes written"
              << (modulePath.empty() ? "" : " after the module's code") << WarningsNote(warnings) << "\n";
    // The configuration names the output file as its module, so it is written only once that file
    // exists.
    return outputs.configFolder.empty() ? kSuccess : WriteConfig(definitionPath, outputs);
}

// Accepts or refuses the text through the same ReadText as Build, with the same exit codes. The
// definition is encoded only to tell its size, and no file is written.
int Check(const std::string& definitionPath, Warnings mode) {
    VesselDefinition definition;
    std::size_t warnings = 0;
    if (const int code = ReadText(definitionPath, mode, definition, warnings); code != kSuccess) {
        return code;
    }
    std::cout << definitionPath << ": accepted, a block of " << EncodeBlock(definition).size() << " bytes"
              << WarningsNote(warnings) << "\n";
    return kSuccess;
}

// Only the definition text goes to standard output, while failures go to standard error, so the
// output can be redirected into a file and used as a definition text.
int Dump(const std::string& path) {
    DecodeOutcome outcome;
    if (const int code = LoadBlock(path, outcome); code != kSuccess) {
        return code;
    }
    std::cout << WriteDefinitionText(outcome.definition);
    return kSuccess;
}

// Takes a definition text as well as a file with a block, and lists both through the same
// CatalogText once a VesselDefinition has been filled.
int Catalog(const std::string& path) {
    Bytes file;
    if (!ReadBinaryFile(path, file)) {
        std::cerr << path << ": cannot read the file: check its name\n";
        return kUsageOrFileProblem;
    }
    VesselDefinition definition;
    // The end of the file decides how it is read, not its name or extension. LoadBlock and
    // ReadText both take the path and read the file again; the bytes read here serve only this
    // test.
    if (EndsInBlock(file)) {
        DecodeOutcome outcome;
        if (const int code = LoadBlock(path, outcome); code != kSuccess) {
            return code;
        }
        definition = std::move(outcome.definition);
    } else {
        std::size_t warnings = 0;
        // Warnings are printed but never stop a listing, and their count is not used.
        if (const int code = ReadText(path, Warnings::Tell, definition, warnings); code != kSuccess) {
            return code;
        }
    }
    std::cout << CatalogText(definition);
    return kSuccess;
}

}  // namespace

// Declares the four subcommands, lets CLI11 fill the local variables, then runs the one that was
// given. The options are bound to these variables by reference, so the variables must live until
// parsing is done.
int main(int argc, char** argv) {
    CLI::App app{"Builds, checks and dumps the definition block of a Tarnhull vessel class."};
    // Exactly one subcommand is required, which is why the last return below can take Catalog
    // without testing for it.
    app.require_subcommand(1);

    // Shared by build and check, as filePath is by dump and catalog. Only one subcommand runs per
    // call, so they cannot overwrite each other.
    std::string definitionPath;
    BuildOutputs outputs;
    bool strict = false;
    const char* const strictHelp = "Refuse a definition with warnings (exit 1, nothing written), as if they were "
                                   "problems";
    CLI::App* build = app.add_subcommand("build", "Build the block of a definition text");
    build->add_option("definition", definitionPath, "The definition text (TOML)")->required();
    // The option is kept because --config needs it, and --class in turn needs --config. Parsing
    // therefore refuses --class without --config and --config without --module, and Build never
    // sees those combinations.
    CLI::Option* module = build->add_option("--module", outputs.modulePath,
                                            "A vessel module file to copy; the output is that copy with the block "
                                            "appended (a block it already carries is replaced)");
    build->add_option("-o,--output", outputs.outputPath, "The file to write: test.ves, or the module copy")
        ->required();
    CLI::Option* config =
        build
            ->add_option("--config", outputs.configFolder,
                         "Also write the class configuration DIR/<Class>.cfg (ClassName, Module) that the "
                         "simulator reads from Config/Vessels; Module is the output's file name without .so "
                         "or .dll, so put the copy in Modules/")
            ->needs(module)
            ->type_name("DIR");
    build
        ->add_option("--class", outputs.className,
                     "The class name for --config; default: the output's file name without extension "
                     "(Modules/MyShip.so or MyShip.dll gives MyShip)")
        ->needs(config)
        ->type_name("NAME");
    build->add_flag("--strict", strict, strictHelp);

    CLI::App* check = app.add_subcommand("check", "Report every problem and warning of a definition text");
    check->add_option("definition", definitionPath, "The definition text (TOML)")->required();
    check->add_flag("--strict", strict, strictHelp);

    std::string filePath;
    CLI::App* dump = app.add_subcommand("dump", "Write the block at the end of a file as definition text");
    dump->add_option("file", filePath, "A module copy or a test.ves")->required();

    CLI::App* catalog =
        app.add_subcommand("catalog", "List animations, thruster groups, meshes, docks, touchdown sets and crew seats");
    catalog->add_option("file", filePath, "A definition text, a module copy or a test.ves")->required();

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError. exit() prints the fitting text and
        // returns 0 for help; its other codes are CLI11's own, so they are folded into 2 to keep
        // to this tool's exit codes.
        const int code = app.exit(error);
        return code == 0 ? kSuccess : kUsageOrFileProblem;
    }
    try {
        if (build->parsed()) {
            return Build(definitionPath, outputs, strict ? Warnings::Refuse : Warnings::Tell);
        }
        if (check->parsed()) {
            return Check(definitionPath, strict ? Warnings::Refuse : Warnings::Tell);
        }
        if (dump->parsed()) {
            return Dump(filePath);
        }
        return Catalog(filePath);
    } catch (const std::bad_alloc&) {
        // Files and blocks are held whole in memory, so a very large input can end here; it is
        // reported like a file problem.
        std::cerr << "out of memory\n";
        return kUsageOrFileProblem;
    }
}
