#pragma once
// The SCORM 1.2 package parts: the manifest built from the program's template.

#include <string>
#include <string_view>
#include <vector>

namespace tormid {

/// The manifest "imsmanifest.xml" from the template `modelo` (the built-in "zukxml" resource):
/// the template read as lines, the placeholders "[[nomezuk]]" (book file name), "[[nomeweb]]"
/// (HTML page name), "[[titulo]]" (title) and "[[metadata]]" (an `adlcp:location` element naming
/// the file name part of `lom`, or nothing when `lom` is empty) replaced in that order, and the
/// lines joined with a line feed after each. The values are made XML text (`textoxml`) so that any title
/// gives a well-formed manifest.
std::string manifestoscorm(std::string_view modelo, const std::string &nlibro, const std::string &txthtml,
                           const std::string &titulo, const std::string &lom);

/// The same from the built-in template.
std::string manifestoscorm(const std::string &nlibro, const std::string &txthtml, const std::string &titulo,
                           const std::string &lom);

/// The manifest of the web form, from the template `modelo`: the organisation and its item both
/// titled `titulo`, the resource's files the names of `ficheiros` in that order (in place of the
/// template's three), "[[nomeweb]]" and "[[metadata]]" replaced as above; values XML-escaped.
std::string manifestoscormweb(std::string_view modelo, const std::string &txthtml, const std::string &titulo,
                              const std::string &lom, const std::vector<std::string> &ficheiros);

/// The same from the built-in template.
std::string manifestoscormweb(const std::string &txthtml, const std::string &titulo, const std::string &lom,
                              const std::vector<std::string> &ficheiros);

/// The SCORM script "scormzuk.js" carried by the program, byte for byte.
std::string_view scriptscorm();

}  // namespace tormid
