/*
 * Fills a stamp from stat, which follows symbolic links; when stat fails the defaults stay, so two
 * missing files compare equal.
 */
#include "app/FileStamp.h"

#include <sys/stat.h>

namespace duovex {

TFileStamp FileStampOf(const std::string& path) {
  TFileStamp stamp;
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return stamp;
  stamp.Exists = true;
  stamp.Device = st.st_dev;
  stamp.Inode = st.st_ino;
  stamp.Size = st.st_size;
  stamp.Seconds = st.st_mtim.tv_sec;
  stamp.Nanoseconds = st.st_mtim.tv_nsec;
  return stamp;
}

}  // namespace duovex
