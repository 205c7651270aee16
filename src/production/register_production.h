#pragma once
namespace tl::production {

// The production documents' data modules, windows, lists and the return's issue picker.
void register_production();

}  // namespace tl::production
