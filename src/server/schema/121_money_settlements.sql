-- Payable and receivable settlements number through the shared numbering, which records
-- the kind's caption in yw_kind.
alter table jxc_cg_yy_zhu add column yw_kind varchar(30);
alter table jxc_xs_ss_zhu add column yw_kind varchar(30);
create index jxc_cg_yy_zhu_kid on jxc_cg_yy_zhu (kid);

-- The documents a settlement may settle, one row each: purchase receipts and returns of a
-- supplier, sales deliveries and returns of a customer, with what is due (ys_je), settled
-- so far (ss_je plus what was written off, dhzk_je) and still outstanding (ws_je, kept by
-- the approvals). Amounts are the documents' own: a return's settlement moves money the
-- other way, which yw_kind tells.
create view vjxc_cg_rkth_zhu as
  select ZH.dh, ZH.kid, K.K_name, K.caption, ZH.rq, ZH.fp_no, ZH.ys_je, ZH.ss_je + ZH.dhzk_je as ss_je, ZH.ws_je,
         ZH.bit_en, ZH.wid, '采购入库' as yw_kind
    from jxc_cg_rk_zhu ZH join zl_qy_gys K on K.autoid = ZH.kid
  union all
  select ZH.dh, ZH.kid, K.K_name, K.caption, ZH.rq, ZH.fp_no, ZH.ys_je, ZH.ss_je + ZH.dhzk_je as ss_je, ZH.ws_je,
         ZH.bit_en, ZH.wid, '采购退货' as yw_kind
    from jxc_cg_th_zhu ZH join zl_qy_gys K on K.autoid = ZH.kid;
create view vjxc_xs_ckth_zhu as
  select ZH.dh, ZH.kid, K.K_name, K.caption, ZH.rq, ZH.fp_no, ZH.ys_je, ZH.ss_je + ZH.dhzk_je as ss_je, ZH.ws_je,
         ZH.bit_en, ZH.wid, '销售出库' as yw_kind
    from jxc_xs_ck_zhu ZH join zl_qy_kehu K on K.autoid = ZH.kid
  union all
  select ZH.dh, ZH.kid, K.K_name, K.caption, ZH.rq, ZH.fp_no, ZH.ys_je, ZH.ss_je + ZH.dhzk_je as ss_je, ZH.ws_je,
         ZH.bit_en, ZH.wid, '销售退货' as yw_kind
    from jxc_xs_th_zhu ZH join zl_qy_kehu K on K.autoid = ZH.kid;
