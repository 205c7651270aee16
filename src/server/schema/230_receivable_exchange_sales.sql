-- An exchange sale is a sale to the member on credit, settled in the receivables as a
-- delivery is: it adds what the member owes, in the receivable report's movements and in
-- the balance the sales windows check the credit against. The settlements that pay it
-- off were counted already; the sale itself was not, so the balance came out short by
-- each exchange sale.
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
       case when ZH.bit_yf = 0 and T.dh is not null then M.fk_je + M.zk_je else 0 end,
       case when ZH.bit_yf = 0 and T.dh is null then M.fk_je + M.zk_je else 0 end,
       case when ZH.bit_yf = 1 then M.fk_je + M.zk_je else 0 end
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
select K.autoid, K.caption, 0, 0,
       case when exists (select 1 from jxc_xs_th_zhu T where T.dh = M.yw_dh) then -M.fk_je else M.fk_je end,
       case when exists (select 1 from jxc_xs_th_zhu T where T.dh = M.yw_dh) then -M.zk_je else M.zk_je end,
       S.rq, S.dh
  from jxc_xs_ss_mx M join jxc_xs_ss_zhu S on S.dh = M.dh join zl_qy_kehu K on K.autoid = S.kid
 where S.bit_en = 1;
