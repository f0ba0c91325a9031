/*
 * Looks an id up in a fixed table, the first match winning; an id not in it gives the default 0 x
 * 0.
 */
#include "panel/pictures.h"

namespace panel {

PictureSize PictureSizeById(std::string_view id) {
  struct Entry {
    std::string_view id;
    PictureSize size;
  };
  static constexpr Entry kPictures[] = {
      {"title", {650, 440}}, {"star", {20, 20}}, {"poster", {445, 625}}, {"planet", {32, 32}}, {"ringed", {32, 32}}};
  for (const Entry& e : kPictures)
    if (e.id == id) return e.size;
  return {};
}

}  // namespace panel
