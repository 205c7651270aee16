-- A document line's ledger rows are found by their line, not only by their document: the
-- delivery line's cost trigger sums them for every row it issues, which read every row of a
-- long document each time. The new index serves what the one by document did.
drop index jxc_kucun_xh_doc;
create index jxc_kucun_xh_doc on jxc_kucun_xh (doc_kind, dh, orderid);
