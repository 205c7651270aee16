-- The cash-and-bank journal names a settlement line that pays a return for what it is: money
-- paid back to a customer for a sales return is a 销售退款, money a supplier pays back for a
-- purchase return a 采购退款, not a 销售收款 or 采购付款 in the other direction.
drop view va_rijirep;
drop view va_rijirep_zh;
create view va_rijirep_zh as
select Z.autoid zhid, coalesce(Z.qc_rq, '2000-01-01 00:00:00') rq, '' dh, '期初金额' yw_kind, '' zhaiyao,
       Z.qc_je je_r, 0 je_c, null fsid, Z.wid
  from zl_zhanghu Z
 where Z.qc_je <> 0
union all
select ZH.zhid, ZH.rq, ZH.dh, '采购预付', ZH.zhaiyao, 0, ZH.je, ZH.fsid, ZH.wid
  from jxc_cg_yf_zhu ZH
 where ZH.bit_en = 1
union all
select ZH.zhid, ZH.rq, ZH.dh, '销售预收', ZH.zhaiyao, ZH.je, 0, ZH.fsid, ZH.wid
  from jxc_xs_ys_zhu ZH
 where ZH.bit_en = 1
union all
select ZH.zhid, ZH.rq, ZH.dh, case when T.dh is null then '采购付款' else '采购退款' end, ZH.zhaiyao,
       case when T.dh is null then 0 else M.fk_je end, case when T.dh is null then M.fk_je else 0 end,
       ZH.fsid, ZH.wid
  from jxc_cg_yy_mx M join jxc_cg_yy_zhu ZH on ZH.dh = M.dh
  left join jxc_cg_th_zhu T on T.dh = M.yw_dh
 where ZH.bit_en = 1 and ZH.bit_yf = 0 and M.fk_je <> 0
union all
select ZH.zhid, ZH.rq, ZH.dh, case when T.dh is null then '销售收款' else '销售退款' end, ZH.zhaiyao,
       case when T.dh is null then M.fk_je else 0 end, case when T.dh is null then 0 else M.fk_je end,
       ZH.fsid, ZH.wid
  from jxc_xs_ss_mx M join jxc_xs_ss_zhu ZH on ZH.dh = M.dh
  left join jxc_xs_th_zhu T on T.dh = M.yw_dh
 where ZH.bit_en = 1 and ZH.bit_yf = 0 and M.fk_je <> 0
union all
select ZH.zhid_c, ZH.rq, ZH.dh, '现金银行', ZH.zhaiyao, 0, ZH.je, null, ZH.wid
  from a_bank_zhu ZH
 where ZH.bit_en = 1
union all
select ZH.zhid_r, ZH.rq, ZH.dh, '现金银行', ZH.zhaiyao, ZH.je, 0, null, ZH.wid
  from a_bank_zhu ZH
 where ZH.bit_en = 1
union all
select ZH.zhid, ZH.rq, ZH.dh, '其他收入', ZH.zhaiyao, M.je, 0, ZH.fsid, ZH.wid
  from a_qtsr_mx M join a_qtsr_zhu ZH on ZH.dh = M.dh
 where ZH.bit_en = 1
union all
select ZH.zhid, ZH.rq, ZH.dh, '费用开支', ZH.zhaiyao, 0, M.je, ZH.fsid, ZH.wid
  from a_fykz_mx M join a_fykz_zhu ZH on ZH.dh = M.dh
 where ZH.bit_en = 1 and M.bit_zh = 1
union all
select ZH.zhid, ZH.rq, ZH.dh, '其他款项', ZH.zhaiyao,
       case when M.je > 0 then M.je else 0 end, case when M.je < 0 then -M.je else 0 end,
       ZH.fsid, ZH.wid
  from a_qtkx_mx M join a_qtkx_zhu ZH on ZH.dh = M.dh
 where ZH.bit_en = 1 and M.bit_zh = 1
union all
select M.zhid, ZH.rq, ZH.dh, 'POS交款', ZH.zhaiyao, M.je, 0, M.fsid, ZH.wid
  from pos_jk_mx M join pos_jk_zhu ZH on ZH.dh = M.dh
 where ZH.bit_en = 1
union all
select ZH.zhid, ZH.rq, ZH.dh, '储值卡充值', ZH.memo,
       case when ZH.je > 0 then ZH.je else 0 end, case when ZH.je < 0 then -ZH.je else 0 end, null, ZH.wid
  from h_chong ZH join zl_zhanghu Z on Z.autoid = ZH.zhid
 where ZH.bit_en = 1 and ZH.je <> 0;
create view va_rijirep as
select J.zhid, Z.name zhname, J.rq, J.dh, J.yw_kind, J.zhaiyao, J.je_r, J.je_c,
       case when J.yw_kind in ('期初金额', '现金银行', '储值卡充值') then '' else F.name end fsname, W.code wcode, W.name wname
  from va_rijirep_zh J join zl_zhanghu Z on Z.autoid = J.zhid
  left join zl_fangshi F on F.autoid = J.fsid left join csys_wd W on W.autoid = J.wid;
