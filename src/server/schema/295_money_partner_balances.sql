-- The partners' balances count each settlement once, the way the money went.
--
-- Setting prepayments (advances) against a document (预付冲应付, 预收冲应收) moves nothing
-- that is owed net of them: the prepayment paid it off when it came in. What such a
-- settlement lets off (its discount) is written off all the same, as with a settlement
-- with money; the report's movements showed it as set against (cd_je) only, so the
-- balance stayed above what the documents still owed by every discount of that kind.
--
-- The customer's balance the credit is checked against (va_xs_ssrep) counts an advance as
-- received when it comes in, as the receivable report does, and a settlement against
-- advances by its discount alone. It counted the advance only once set against a
-- document, so a customer who had paid ahead was refused goods for want of credit.
drop view va_cg_yy_moves;
create view va_cg_yy_moves as
select coalesce(K.qc_rq, '2000-01-01 00:00:00') rq, '' dh, '期初应付' yw_kind, K.K_code k_code, K.K_name k_name, '' zhname,
       '' fsname, W.code wcode, W.name wname, '' zhaiyao, K.qc_je je_zj, 0 je_js, 0 cd_je
  from zl_qy_gys K left join csys_wd W on W.autoid = K.wid
 where K.qc_je <> 0
union all
select ZH.rq, ZH.dh, '采购入库', K.K_code, K.K_name, '', '', W.code, W.name, ZH.zhaiyao, ZH.ys_je, 0, 0
  from jxc_cg_rk_zhu ZH join zl_qy_gys K on K.autoid = ZH.kid join csys_wd W on W.autoid = ZH.wid
 where ZH.bit_en = 1
union all
select ZH.rq, ZH.dh, '采购退货', K.K_code, K.K_name, '', '', W.code, W.name, ZH.zhaiyao, 0, ZH.ys_je, 0
  from jxc_cg_th_zhu ZH join zl_qy_gys K on K.autoid = ZH.kid join csys_wd W on W.autoid = ZH.wid
 where ZH.bit_en = 1
union all
select ZH.rq, ZH.dh, '预付款', K.K_code, K.K_name, Z.name, F.name, W.code, W.name, ZH.zhaiyao, 0, ZH.je, 0
  from jxc_cg_yf_zhu ZH join zl_qy_gys K on K.autoid = ZH.kid join csys_wd W on W.autoid = ZH.wid
  left join zl_zhanghu Z on Z.autoid = ZH.zhid left join zl_fangshi F on F.autoid = ZH.fsid
 where ZH.bit_en = 1
union all
select ZH.rq, ZH.dh, case when ZH.bit_yf = 1 then '预付冲应付' else '应付冲款' end, K.K_code, K.K_name, Z.name,
       F.name, W.code, W.name, ZH.zhaiyao,
       case when T.dh is null then 0 when ZH.bit_yf = 0 then M.fk_je + M.zk_je else M.zk_je end,
       case when T.dh is not null then 0 when ZH.bit_yf = 0 then M.fk_je + M.zk_je else M.zk_je end,
       case when ZH.bit_yf = 1 then M.fk_je else 0 end
  from jxc_cg_yy_mx M join jxc_cg_yy_zhu ZH on ZH.dh = M.dh join zl_qy_gys K on K.autoid = ZH.kid
  join csys_wd W on W.autoid = ZH.wid left join jxc_cg_th_zhu T on T.dh = M.yw_dh
  left join zl_zhanghu Z on Z.autoid = ZH.zhid left join zl_fangshi F on F.autoid = ZH.fsid
 where ZH.bit_en = 1;

drop view va_xs_ss_moves;
create view va_xs_ss_moves as
select coalesce(K.qc_rq, '2000-01-01 00:00:00') rq, '' dh, '期初应收' yw_kind, K.K_code k_code, K.K_name k_name, '' zhname,
       '' fsname, W.code wcode, W.name wname, '' zhaiyao, K.qc_je je_zj, 0 je_js, 0 cd_je
  from zl_qy_kehu K left join csys_wd W on W.autoid = K.wid
 where K.qc_je <> 0
union all
select ZH.rq, ZH.dh, '销售出库', K.K_code, K.K_name, '', '', W.code, W.name, ZH.zhaiyao, ZH.ys_je, 0, 0
  from jxc_xs_ck_zhu ZH join zl_qy_kehu K on K.autoid = ZH.kid join csys_wd W on W.autoid = ZH.wid
 where ZH.bit_en = 1
union all
select ZH.rq, ZH.dh, '换购出库', K.K_code, K.K_name, '', '', W.code, W.name, ZH.zhaiyao, ZH.ys_je, 0, 0
  from h_huan_zhu ZH join zl_qy_kehu K on K.autoid = ZH.kid join csys_wd W on W.autoid = ZH.wid
 where ZH.bit_en = 1
union all
select ZH.rq, ZH.dh, '销售退货', K.K_code, K.K_name, '', '', W.code, W.name, ZH.zhaiyao, 0, ZH.ys_je, 0
  from jxc_xs_th_zhu ZH join zl_qy_kehu K on K.autoid = ZH.kid join csys_wd W on W.autoid = ZH.wid
 where ZH.bit_en = 1
union all
select ZH.rq, ZH.dh, '预收款', K.K_code, K.K_name, Z.name, F.name, W.code, W.name, ZH.zhaiyao, 0, ZH.je, 0
  from jxc_xs_ys_zhu ZH join zl_qy_kehu K on K.autoid = ZH.kid join csys_wd W on W.autoid = ZH.wid
  left join zl_zhanghu Z on Z.autoid = ZH.zhid left join zl_fangshi F on F.autoid = ZH.fsid
 where ZH.bit_en = 1
union all
select ZH.rq, ZH.dh, case when ZH.bit_yf = 1 then '预收冲应收' else '应收冲款' end, K.K_code, K.K_name, Z.name,
       F.name, W.code, W.name, ZH.zhaiyao,
       case when T.dh is null then 0 when ZH.bit_yf = 0 then M.fk_je + M.zk_je else M.zk_je end,
       case when T.dh is not null then 0 when ZH.bit_yf = 0 then M.fk_je + M.zk_je else M.zk_je end,
       case when ZH.bit_yf = 1 then M.fk_je else 0 end
  from jxc_xs_ss_mx M join jxc_xs_ss_zhu ZH on ZH.dh = M.dh join zl_qy_kehu K on K.autoid = ZH.kid
  join csys_wd W on W.autoid = ZH.wid left join jxc_xs_th_zhu T on T.dh = M.yw_dh
  left join zl_zhanghu Z on Z.autoid = ZH.zhid left join zl_fangshi F on F.autoid = ZH.fsid
 where ZH.bit_en = 1;

drop view va_xs_ssrep;
create view va_xs_ssrep as
select K.autoid kid, K.caption, K.qc_je, 0 ys_je, 0 ss_je, 0 zk_je, K.qc_rq rq, '' dh
  from zl_qy_kehu K
union all
select K.autoid, K.caption, 0, ZH.ys_je, 0, 0, ZH.rq, ZH.dh
  from jxc_xs_ck_zhu ZH join zl_qy_kehu K on K.autoid = ZH.kid where ZH.bit_en = 1
union all
select K.autoid, K.caption, 0, ZH.ys_je, 0, 0, ZH.rq, ZH.dh
  from h_huan_zhu ZH join zl_qy_kehu K on K.autoid = ZH.kid where ZH.bit_en = 1
union all
select K.autoid, K.caption, 0, -ZH.ys_je, 0, 0, ZH.rq, ZH.dh
  from jxc_xs_th_zhu ZH join zl_qy_kehu K on K.autoid = ZH.kid where ZH.bit_en = 1
union all
select K.autoid, K.caption, 0, 0, ZH.je, 0, ZH.rq, ZH.dh
  from jxc_xs_ys_zhu ZH join zl_qy_kehu K on K.autoid = ZH.kid where ZH.bit_en = 1
union all
select K.autoid, K.caption, 0, 0,
       case when S.bit_yf = 1 then 0 when T.dh is not null then -M.fk_je else M.fk_je end,
       case when T.dh is not null then -M.zk_je else M.zk_je end,
       S.rq, S.dh
  from jxc_xs_ss_mx M join jxc_xs_ss_zhu S on S.dh = M.dh join zl_qy_kehu K on K.autoid = S.kid
  left join jxc_xs_th_zhu T on T.dh = M.yw_dh
 where S.bit_en = 1;

-- An exchange sale approved without its cash settlement is owed as a delivery is: the
-- receivable settlement takes it among its sources, or nothing could ever pay it off.
drop view vjxc_xs_ckth_zhu;
create view vjxc_xs_ckth_zhu as
  select ZH.dh, ZH.kid, K.K_name, K.caption, ZH.rq, ZH.fp_no, ZH.ys_je, ZH.ss_je + ZH.dhzk_je as ss_je, ZH.ws_je,
         ZH.bit_en, ZH.wid, '销售出库' as yw_kind
    from jxc_xs_ck_zhu ZH join zl_qy_kehu K on K.autoid = ZH.kid
  union all
  select ZH.dh, ZH.kid, K.K_name, K.caption, ZH.rq, ZH.fp_no, ZH.ys_je, ZH.ss_je + ZH.dhzk_je as ss_je, ZH.ws_je,
         ZH.bit_en, ZH.wid, '换购出库' as yw_kind
    from h_huan_zhu ZH join zl_qy_kehu K on K.autoid = ZH.kid
  union all
  select ZH.dh, ZH.kid, K.K_name, K.caption, ZH.rq, ZH.fp_no, ZH.ys_je, ZH.ss_je + ZH.dhzk_je as ss_je, ZH.ws_je,
         ZH.bit_en, ZH.wid, '销售退货' as yw_kind
    from jxc_xs_th_zhu ZH join zl_qy_kehu K on K.autoid = ZH.kid;
