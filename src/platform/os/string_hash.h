#pragma once

namespace tl::os {

// Makes the toolkit hash strings without a per-process seed in every hash table made from
// now on; call it first in main. Its seeded string hash costs about 150 ns a key on
// processors with 256-bit AES instructions, seven times the unseeded one, and a save of a
// long document hashes field and goods names by the hundred thousand (half of its time went
// there). The seed guards a table against keys chosen to collide; the keys this program
// hashes are names from the company's own books, not a network peer's.
void use_unseeded_string_hash();

}  // namespace tl::os
