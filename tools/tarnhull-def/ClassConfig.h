// The simulator's class configuration of a module copy,
// "Config/Vessels/<Class>.cfg": the class's name and the module that serves
// it. Module names the copy as the simulator finds it, its file name without
// the folder Modules/ and without .dll (or .so).
#pragma once

#include <optional>
#include <string>

namespace tarnhull::deftext {

/// The class name a module file stands for: its file name without folder
/// and extension ("out/MyShip.dll" gives "MyShip").
std::string ClassNameOfModule(const std::string& modulePath);

/// Why `name` cannot be a class name (empty; a blank, a control character
/// or one of \ / : * ? " < > | = ; which a file name or a scenario line
/// cannot hold), none when it can.
std::optional<std::string> ClassNameProblem(const std::string& name);

/// The text of the class configuration: a comment naming the definition
/// text it was built from, then ClassName and Module.
std::string ClassConfigText(const std::string& className, const std::string& moduleName,
                            const std::string& definitionPath);

/// Writes `text` to `folder`/<className>.cfg, making the folder if needed;
/// the path written, none when it cannot be written.
std::optional<std::string> WriteClassConfig(const std::string& folder, const std::string& className,
                                            const std::string& text);

}  // namespace tarnhull::deftext
