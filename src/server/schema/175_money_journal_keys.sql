-- The cash-and-bank journal in two layers: va_rijirep_zh holds each movement of money by
-- keys alone (account zhid, settlement method fsid, outlet wid), and va_rijirep names them.
-- What adds up movements (the account balances) reads the keys and joins names to the few
-- sums; reading the names of every movement first cost more than the sums themselves. The
-- movements are those va_rijirep held before; a kind that moves money joins
-- va_rijirep_zh: each POS hand-over line brings its amount into its account, and a member
-- top-up its money (a negative one takes it out; one without an account moves none). Bank
-- transfers and top-ups have no settlement method: their fsname stays ''.
drop view va_rijirep;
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
select ZH.zhid, ZH.rq, ZH.dh, '采购付款', ZH.zhaiyao,
       case when T.dh is null then 0 else M.fk_je end, case when T.dh is null then M.fk_je else 0 end,
       ZH.fsid, ZH.wid
  from jxc_cg_yy_mx M join jxc_cg_yy_zhu ZH on ZH.dh = M.dh
  left join jxc_cg_th_zhu T on T.dh = M.yw_dh
 where ZH.bit_en = 1 and ZH.bit_yf = 0 and M.fk_je <> 0
union all
select ZH.zhid, ZH.rq, ZH.dh, '销售收款', ZH.zhaiyao,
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
