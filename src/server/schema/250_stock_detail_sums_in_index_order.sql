-- The S/N and size-colour stock are sums of their signed movements by serial number or
-- cell: an index holding the key and the quantity in that order gives each sum from the
-- index alone, read in order, without sorting every movement ever posted. Each replaces
-- the index that held the first columns of its key.
create index jxc_kucun_xlh_stock on jxc_kucun_xlh (xlh, hid, ckid, hkid, sl);
drop index jxc_kucun_xlh_xlh;
create index jxc_kucun_cc_cells on jxc_kucun_cc (hid, ckid, hkid, colorid, chimaid, sl);
drop index jxc_kucun_cc_stock;
-- The stock of an item and place before a day reads the ledger rows of that day's month
-- before it by the keys and the date, in this order.
create index jxc_kucun_dated on jxc_kucun (hid, ckid, hkid, doc_rq, h_sl);
drop index jxc_kucun_stock;
create index jxc_kucun_xh_dated on jxc_kucun_xh (hid, ckid, hkid, doc_rq, sl);
drop index jxc_kucun_xh_stock;
