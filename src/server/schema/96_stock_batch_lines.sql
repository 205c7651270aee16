-- A batch records the line that brought it in, as the batch cost change lists it: the
-- line's table and autoid (line_table, mxid), its price, amount, tax rate and price with
-- tax (line_dj, line_je, t_lv, t_dj), its document's invoice number and partner (k_side G
-- supplier, K customer, and kid) and the document's period-close flag (bit_jz, which the
-- period close sets on the batches with their documents). A batch that a transfer made of
-- the part it took from another batch names that batch (from_picino): it keeps its cost, so
-- a change of that batch's cost reaches it. Batches booked before are filled from their
-- lines; no transfer was posted before this script.
alter table jxc_kucun add column line_table varchar(30);
alter table jxc_kucun add column mxid integer;
alter table jxc_kucun add column line_dj numeric(18,6);
alter table jxc_kucun add column line_je numeric(18,4);
alter table jxc_kucun add column t_lv numeric(18,4);
alter table jxc_kucun add column t_dj numeric(18,6);
alter table jxc_kucun add column fp_no varchar(50);
alter table jxc_kucun add column k_side varchar(1);
alter table jxc_kucun add column kid integer;
alter table jxc_kucun add column bit_jz integer not null default 0;
alter table jxc_kucun add column from_picino varchar(60);
create index jxc_kucun_from on jxc_kucun (from_picino);
create index jxc_kucun_line on jxc_kucun (line_table, mxid);

update jxc_kucun set line_table = L.line_table, mxid = L.mxid, line_dj = L.h_dj, line_je = L.h_je, t_lv = L.t_lv,
       t_dj = L.t_dj, fp_no = L.fp_no, k_side = L.k_side, kid = L.kid, bit_jz = L.bit_jz
  from (select 'jxc_cg_rk_mx' line_table, 'jxc_cg_rk' doc_kind, M.autoid mxid, M.dh, M.orderid, M.h_dj, M.h_je,
               M.T_lv t_lv, M.t_dj, ZH.fp_no, 'G' k_side, ZH.kid, ZH.bit_jz
        from jxc_cg_rk_mx M join jxc_cg_rk_zhu ZH on ZH.dh = M.dh
        union all
        select 'jxc_xs_th_mx', 'jxc_xs_th', M.autoid, M.dh, M.orderid, M.h_dj, M.h_je, M.T_lv, M.t_dj, ZH.fp_no, 'K',
               ZH.kid, ZH.bit_jz
        from jxc_xs_th_mx M join jxc_xs_th_zhu ZH on ZH.dh = M.dh
        union all
        select 'jxc_kucun_csh', 'jxc_kucun_csh', S.autoid, S.dh, S.orderid, S.h_dj, S.h_je, 0, 0, null, null, null,
               S.bit_jz
        from jxc_kucun_csh S) L
 where L.doc_kind = jxc_kucun.doc_kind and L.dh = jxc_kucun.dh and L.orderid = jxc_kucun.orderid;

-- The lines that brought stock in, one row per line with the unit cost of its batches
-- (h_pici_dj; a line received at several costs shows their average), read from the
-- ledger alone: every kind that receives stock shows here without a change to this view.
-- A batch a transfer made is not a line of its own: it follows the batch it came from.
drop view vrep_jiage_picino_dh;
drop view vjxc_pici_mx;
create view vjxc_pici_mx as
  select B.yw_kind rep, B.line_table table1, B.mxid, B.dh, B.doc_rq rq, B.fp_no, B.bit_jz, B.k_side, B.kid, B.hid,
         sum(B.h_sl) h_sl, B.line_dj h_dj, B.line_je h_je, B.t_lv, B.t_dj,
         case when sum(B.h_sl) <> 0 then sum(B.h_sl * B.h_dj) * 1.0 / sum(B.h_sl) else max(B.h_dj) end h_pici_dj
  from jxc_kucun B
  where B.from_picino is null and B.line_table is not null
  group by B.doc_kind, B.dh, B.orderid, B.yw_kind, B.line_table, B.mxid, B.doc_rq, B.fp_no, B.bit_jz, B.k_side, B.kid,
           B.hid, B.line_dj, B.line_je, B.t_lv, B.t_dj;
create view vrep_jiage_picino_dh as
  select distinct dh, rq from vjxc_pici_mx;
