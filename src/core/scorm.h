#pragma once
// The SCORM package parts (SCORM 1.2, or 2004 4th Edition): the manifest built from the program's
// template, and the page script.

#include <string>
#include <string_view>
#include <vector>

namespace tormid {

/// The package kinds: `versionscorm` is one of these.
inline constexpr int kScorm12 = 12;
inline constexpr int kScorm2004 = 2004;

/// The manifest "imsmanifest.xml" from the template `modelo` (the built-in "zukxml" resource):
/// the template read as lines, the placeholders "[[nomezuk]]" (book file name), "[[nomeweb]]"
/// (HTML page name), "[[titulo]]" (title) and "[[metadata]]" (an `adlcp:location` element naming
/// the file name part of `lom`, or nothing when `lom` is empty) replaced in that order, and the
/// lines joined with a line feed after each. The values are made XML text (`textoxml`) so that any title
/// gives a well-formed manifest.
std::string manifestoscorm(std::string_view modelo, const std::string &nlibro, const std::string &txthtml,
                           const std::string &titulo, const std::string &lom);

/// The same from the built-in template of the package kind (`zukxml`, or `zukxml2004` for 2004).
std::string manifestoscorm(const std::string &nlibro, const std::string &txthtml, const std::string &titulo,
                           const std::string &lom, int versionscorm = kScorm12);

/// The manifest of the web form, from the template `modelo`: the organisation and its item both
/// titled `titulo`, the resource's files the names of `ficheiros` in that order (in place of the
/// template's three), "[[nomeweb]]" and "[[metadata]]" replaced as above; values XML-escaped.
std::string manifestoscormweb(std::string_view modelo, const std::string &txthtml, const std::string &titulo,
                              const std::string &lom, const std::vector<std::string> &ficheiros);

/// The same from the built-in template of the package kind.
std::string manifestoscormweb(const std::string &txthtml, const std::string &titulo, const std::string &lom,
                              const std::vector<std::string> &ficheiros, int versionscorm = kScorm12);

/// The SCORM script "scormzuk.js" carried by the program: byte for byte for SCORM 1.2; for 2004 the
/// same script with its version line set to "2004", so that it speaks to the 2004 run-time.
std::string scriptscorm(int versionscorm = kScorm12);

}  // namespace tormid
