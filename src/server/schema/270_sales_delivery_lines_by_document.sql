-- PostgreSQL: a sales delivery's lines by document with what the reports over a range of
-- deliveries read of them (the line's key, goods, warehouse, attribute, department, seller,
-- quantity, prices, amounts and kept cost): the sales and sales profit summaries and detail
-- lists, the wage lists and the S/N sales list find the range's documents' lines in this index
-- alone, by document or in one pass over it, where they read each line's row of the table
-- (about 400 bytes a line, four times the index's entry).
-- postgres only
create index jxc_xs_ck_mx_by_document on jxc_xs_ck_mx (dh) include (autoid, hid, hkid, ckid, bmid, sellid, h_sl, h_dj, zk_dj, h_je, t_je, ht_je, ck_cb_je);
