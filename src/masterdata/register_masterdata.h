#pragma once

namespace tl::masterdata {

// The master-data module, the master lists' windows, their layout owners and the
// usage references of the master tables.
void register_masterdata();

// Each group of windows registers its own (defined beside them).
void register_dictionary_windows();  // departments, units, attributes, brands, methods, in/out kinds
void register_account_windows();     // money accounts, tax rates, auxiliary subjects
void register_store_windows();       // stock account classes, warehouses, employees
void register_master_trees();        // goods categories, partner classes, income/expense and other-fund kinds
void register_goods_windows();       // goods list, goods editor, labels
void register_goods_browser();       // goods browser and its quick editor
void register_partner_windows();     // suppliers and customers
void register_colour_size_lists();   // sizes, colours and their groups

}  // namespace tl::masterdata
