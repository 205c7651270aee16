-- The lines that brought stock in group their batches by the same columns as before, named
-- with the document date, number and line first: SQLite sorts a year's batches by the
-- grouping's columns in the order they are named, and compared the kind, the number and
-- the line's table, the same for most rows, before reaching a column that tells them
-- apart. The groups, and so the rows and their figures, are the same.
drop view vrep_jiage_picino_dh;
drop view vjxc_pici_mx;
create view vjxc_pici_mx as
  select B.yw_kind rep, B.line_table table1, B.mxid, B.dh, B.doc_rq rq, B.fp_no, B.bit_jz, B.k_side, B.kid, B.hid,
         sum(B.h_sl) h_sl, B.line_dj h_dj, B.line_je h_je, B.t_lv, B.t_dj,
         case when sum(B.h_sl) <> 0 then sum(B.h_sl * B.h_dj) * 1.0 / sum(B.h_sl) else max(B.h_dj) end h_pici_dj
  from jxc_kucun B
  where B.from_picino is null and B.line_table is not null
  group by B.doc_rq, B.dh, B.mxid, B.doc_kind, B.orderid, B.yw_kind, B.line_table, B.fp_no, B.bit_jz, B.k_side, B.kid,
           B.hid, B.line_dj, B.line_je, B.t_lv, B.t_dj;
create view vrep_jiage_picino_dh as
  select distinct dh, rq from vjxc_pici_mx;
