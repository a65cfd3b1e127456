#pragma once
// The commands of tormid-cli. Each returns the exit code: 0 done, 1 failed, 2 usage error.

#include <string>
#include <vector>

namespace tormid::cli {

using Args = std::vector<std::string>;  ///< the arguments after the command name

int check(const Args &args);
int resave(const Args &args);
int import(const Args &args);
int publish(const Args &args);

}  // namespace tormid::cli
