-- SQLite: the batches by the batch they were made of (none for a line's own batch), then by
-- document date and the columns the batch cost change groups a line's batches by
-- (vjxc_pici_mx), in that order, holding every column it reads. A range of dates of the lines
-- that brought stock in is read from this index alone and grouped as it comes. Before, SQLite
-- looked each of a year's 168,000 batches up in the table and sorted them by sixteen columns
-- to group them; and in a set never analyzed (SQLite gathers no statistics by itself) it took
-- the index of the batch made of (from_picino = null) and read every batch ever booked. A
-- year's list by the sqlite3 shell: 0.60-0.91 s -> 0.50-0.63 s analyzed, 0.72-0.88 s ->
-- 0.51-0.58 s not. It finds the batches made of a batch as the index it replaces did. An
-- issue changes no column it holds, so SQLite leaves it alone then. PostgreSQL is left out:
-- there every consumption writes a new version of its batch into each index of the table,
-- and the same index gained a year's list about a tenth.
-- sqlite only
create index jxc_kucun_lines_by_date on jxc_kucun (from_picino, doc_rq, dh, mxid, doc_kind, orderid, yw_kind,
  line_table, fp_no, bit_jz, k_side, kid, hid, line_dj, line_je, t_lv, t_dj, h_sl, h_dj);
-- sqlite only
drop index jxc_kucun_from;
