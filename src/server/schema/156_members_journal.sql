-- The cash-and-bank journal again, with approved member top-ups (储值卡充值): the money
-- of a top-up comes into its account (a negative amount goes out); a top-up without an
-- account moves none. Every earlier branch stays as it was.
drop view va_rijirep;
create view va_rijirep as
select Z.autoid zhid, Z.name zhname, coalesce(Z.qc_rq, '2000-01-01 00:00:00') rq, '' dh, '期初金额' yw_kind,
       '' zhaiyao, Z.qc_je je_r, 0 je_c, '' fsname, W.code wcode, W.name wname
  from zl_zhanghu Z left join csys_wd W on W.autoid = Z.wid
 where Z.qc_je <> 0
union all
select Z.autoid, Z.name, ZH.rq, ZH.dh, '采购预付', ZH.zhaiyao, 0, ZH.je, F.name, W.code, W.name
  from jxc_cg_yf_zhu ZH join zl_zhanghu Z on Z.autoid = ZH.zhid
  left join zl_fangshi F on F.autoid = ZH.fsid left join csys_wd W on W.autoid = ZH.wid
 where ZH.bit_en = 1
union all
select Z.autoid, Z.name, ZH.rq, ZH.dh, '销售预收', ZH.zhaiyao, ZH.je, 0, F.name, W.code, W.name
  from jxc_xs_ys_zhu ZH join zl_zhanghu Z on Z.autoid = ZH.zhid
  left join zl_fangshi F on F.autoid = ZH.fsid left join csys_wd W on W.autoid = ZH.wid
 where ZH.bit_en = 1
union all
select Z.autoid, Z.name, ZH.rq, ZH.dh, '采购付款', ZH.zhaiyao,
       case when T.dh is null then 0 else M.fk_je end, case when T.dh is null then M.fk_je else 0 end,
       F.name, W.code, W.name
  from jxc_cg_yy_mx M join jxc_cg_yy_zhu ZH on ZH.dh = M.dh join zl_zhanghu Z on Z.autoid = ZH.zhid
  left join jxc_cg_th_zhu T on T.dh = M.yw_dh
  left join zl_fangshi F on F.autoid = ZH.fsid left join csys_wd W on W.autoid = ZH.wid
 where ZH.bit_en = 1 and ZH.bit_yf = 0 and M.fk_je <> 0
union all
select Z.autoid, Z.name, ZH.rq, ZH.dh, '销售收款', ZH.zhaiyao,
       case when T.dh is null then M.fk_je else 0 end, case when T.dh is null then 0 else M.fk_je end,
       F.name, W.code, W.name
  from jxc_xs_ss_mx M join jxc_xs_ss_zhu ZH on ZH.dh = M.dh join zl_zhanghu Z on Z.autoid = ZH.zhid
  left join jxc_xs_th_zhu T on T.dh = M.yw_dh
  left join zl_fangshi F on F.autoid = ZH.fsid left join csys_wd W on W.autoid = ZH.wid
 where ZH.bit_en = 1 and ZH.bit_yf = 0 and M.fk_je <> 0
union all
select Z.autoid, Z.name, ZH.rq, ZH.dh, '现金银行', ZH.zhaiyao, 0, ZH.je, '', W.code, W.name
  from a_bank_zhu ZH join zl_zhanghu Z on Z.autoid = ZH.zhid_c left join csys_wd W on W.autoid = ZH.wid
 where ZH.bit_en = 1
union all
select Z.autoid, Z.name, ZH.rq, ZH.dh, '现金银行', ZH.zhaiyao, ZH.je, 0, '', W.code, W.name
  from a_bank_zhu ZH join zl_zhanghu Z on Z.autoid = ZH.zhid_r left join csys_wd W on W.autoid = ZH.wid
 where ZH.bit_en = 1
union all
select Z.autoid, Z.name, ZH.rq, ZH.dh, '其他收入', ZH.zhaiyao, M.je, 0, F.name, W.code, W.name
  from a_qtsr_mx M join a_qtsr_zhu ZH on ZH.dh = M.dh join zl_zhanghu Z on Z.autoid = ZH.zhid
  left join zl_fangshi F on F.autoid = ZH.fsid left join csys_wd W on W.autoid = ZH.wid
 where ZH.bit_en = 1
union all
select Z.autoid, Z.name, ZH.rq, ZH.dh, '费用开支', ZH.zhaiyao, 0, M.je, F.name, W.code, W.name
  from a_fykz_mx M join a_fykz_zhu ZH on ZH.dh = M.dh join zl_zhanghu Z on Z.autoid = ZH.zhid
  left join zl_fangshi F on F.autoid = ZH.fsid left join csys_wd W on W.autoid = ZH.wid
 where ZH.bit_en = 1 and M.bit_zh = 1
union all
select Z.autoid, Z.name, ZH.rq, ZH.dh, '其他款项', ZH.zhaiyao,
       case when M.je > 0 then M.je else 0 end, case when M.je < 0 then -M.je else 0 end,
       F.name, W.code, W.name
  from a_qtkx_mx M join a_qtkx_zhu ZH on ZH.dh = M.dh join zl_zhanghu Z on Z.autoid = ZH.zhid
  left join zl_fangshi F on F.autoid = ZH.fsid left join csys_wd W on W.autoid = ZH.wid
 where ZH.bit_en = 1 and M.bit_zh = 1
union all
select Z.autoid, Z.name, ZH.rq, ZH.dh, '储值卡充值', ZH.memo,
       case when ZH.je > 0 then ZH.je else 0 end, case when ZH.je < 0 then -ZH.je else 0 end,
       '', W.code, W.name
  from h_chong ZH join zl_zhanghu Z on Z.autoid = ZH.zhid left join csys_wd W on W.autoid = ZH.wid
 where ZH.bit_en = 1 and ZH.je <> 0;
