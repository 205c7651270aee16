-- The delivery lines in document and seller order with the figures the commission adds up
-- (goods, price, quantity, amount, cost): the commission report reads every line of all
-- time from this index alone and sums each document's lines of one seller as they come.
create index jxc_xs_ck_mx_by_seller on jxc_xs_ck_mx (dh, sellid, hid, zk_dj, h_sl, h_je, ck_cb_je);
