-- One row per document, line, colour and size for the production documents' cells too:
-- saving a cell replaces it.
create unique index jxc_ling_cc_cell on jxc_ling_cc (dh, mxid, colorid, chimaid);
create unique index jxc_ltui_cc_cell on jxc_ltui_cc (dh, mxid, colorid, chimaid);
create unique index jxc_scrk_cc_cell on jxc_scrk_cc (dh, mxid, colorid, chimaid);
