#pragma once
// What tests may read in the catalogue layer that the program itself never asks: whether a
// picture store is open (between the window's load and its unload).
namespace catalogue {
class PictureStore;
} // namespace catalogue

namespace catalogue::testing {

bool IsOpen(const PictureStore& store);

} // namespace catalogue::testing
