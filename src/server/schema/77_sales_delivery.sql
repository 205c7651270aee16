-- Member points rules (maintained by the points-rule window): fen points for every je of
-- money; the documents use the first enabled rule.
create table h_jifen_set (
  autoid @AUTOID@,
  fen numeric(18,4) not null default 0,
  je numeric(18,4) not null default 0,
  bit_en integer not null default 0
);

-- Reading one customer's receivable (the credit check) and points must not read every
-- sales document: the headers are found by customer.
create index jxc_xs_ck_zhu_kid on jxc_xs_ck_zhu (kid);
create index jxc_xs_th_zhu_kid on jxc_xs_th_zhu (kid);
create index jxc_xs_ss_zhu_kid on jxc_xs_ss_zhu (kid);

-- Member points by customer: what approved deliveries earned less what approved returns
-- gave back. Each customer's sums are read through its own documents, so a query for one
-- customer reads only that customer's lines, on both engines.
drop view va_h_jifen;
create view va_h_jifen as
select K.autoid kid, K.caption,
       coalesce((select sum(M.fen_kou) from jxc_xs_ck_zhu ZH join jxc_xs_ck_mx M on M.dh = ZH.dh
                  where ZH.kid = K.autoid and ZH.bit_en = 1), 0)
     - coalesce((select sum(M.fen_kou) from jxc_xs_th_zhu ZH join jxc_xs_th_mx M on M.dh = ZH.dh
                  where ZH.kid = K.autoid and ZH.bit_en = 1), 0) fen
  from zl_qy_kehu K;
