#pragma once
// The account subject (`kmid`, czl_km.autoid) an income, expense or other-fund kind posts
// to, carried through the kind's editor in a hidden combo of the subjects' captions: a new
// kind takes the subject of the kind it was added from, a changed kind keeps its own. An id
// that names no subject is stored as 0.
#include "shell/tree/tree_node_fields.h"

namespace tl::masterdata {

tl::shell::TreeNodeFieldMaker subject_field();

}  // namespace tl::masterdata
