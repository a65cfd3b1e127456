#pragma once
// Test helpers for files: a whole file read or written in one step.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

inline std::string ler(const std::filesystem::path &p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void escribir(const std::filesystem::path &p, const std::string &texto) {
  std::ofstream out(p, std::ios::binary);
  out << texto;
}
