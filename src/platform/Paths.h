#pragma once
// Path helpers over native paths: "/" separates folders and "/" alone is the root. Nothing here
// resolves links or changes letter case.
#include <cstdint>
#include <string>

namespace duovex {

// Appends "/" unless the path is empty or already ends in one.
std::string AddBackslash(const std::string& path);
// Removes a final "/" unless the path is the root "/".
std::string RemoveBackslash(const std::string& path);
// The part after the last "/".
std::string ExtractFileName(const std::string& path);
// The folder part without its final "/", except the root: "/a/b" gives "/a", "/a" gives "/",
// "b" gives "".
std::string ExtractFileDir(const std::string& path);
// The folder part with its final "/": "/a/b" gives "/a/".
std::string ExtractFilePath(const std::string& path);
// The extension of the name part from its last dot on, dot included (".gz" of "a.tar.gz");
// empty when the name holds no dot.
std::string ExtractFileExt(const std::string& path);
// The path with its extension replaced by ext (which brings its own dot, or is empty).
std::string ChangeFileExt(const std::string& path, const std::string& ext);

// An absolute path: a relative path is taken against startFolder; "." and ".." and repeated "/"
// are folded by the text alone; no final "/" except for the root. Empty gives startFolder.
std::string MakeAbsolute(const std::string& path, const std::string& startFolder);
// The folder the process started in (the current folder), "/" when it cannot be read.
std::string CurrentFolder();
// The nearest folder that exists among path itself and its ancestors, as an absolute path (a
// relative path is taken against the current folder); "/" at worst.
std::string NearestExistingAncestor(const std::string& path);
// The absolute path with every link in its existing part resolved (realpath of the nearest
// existing ancestor, the rest appended as written), for telling whether two paths are one place.
std::string ResolvedPath(const std::string& path);
// Whether inner is folder itself or lies below it (both taken as written, no final "/").
bool PathWithin(const std::string& inner, const std::string& folder);
// The mount point of the file system holding path (or its nearest existing ancestor).
std::string MountPointOf(const std::string& path);
// Free bytes for an unprivileged user on the file system holding path; -1 when unavailable.
int64_t FreeSpace(const std::string& path);
// The folder of the running program (of /proc/self/exe), without a final "/".
std::string ProgramFolder();

}  // namespace duovex
