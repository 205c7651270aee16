-- The report-definition tables of the payable and receivable reports and of the other
-- income, expense and other-funds reports, and the views their types read.
create table jxc_cg_yyrep_set (
  autoid @AUTOID@,
  rep varchar(50) not null,
  sqlstr varchar(4000),
  @REPORT_DEFINITION_TAIL@
);
create table jxc_xs_ssrep_set (
  autoid @AUTOID@,
  rep varchar(50) not null,
  sqlstr varchar(4000),
  @REPORT_DEFINITION_TAIL@
);
create table a_qtsrrep_set (
  autoid @AUTOID@,
  rep varchar(50) not null,
  sqlstr varchar(4000),
  @REPORT_DEFINITION_TAIL@
);
create table a_fykzrep_set (
  autoid @AUTOID@,
  rep varchar(50) not null,
  sqlstr varchar(4000),
  @REPORT_DEFINITION_TAIL@
);
create table a_qtkxrep_set (
  autoid @AUTOID@,
  rep varchar(50) not null,
  sqlstr varchar(4000),
  @REPORT_DEFINITION_TAIL@
);

-- What the firm owes each supplier, one row per approved movement: a receipt adds what
-- it is due (je_zj), a return takes it off (je_js), a prepayment and a settlement with
-- money pay it off (a settled return line is money coming back, so it adds). A
-- settlement against prepayments (预付冲应付) changes nothing that is owed net of the
-- prepayments: its amount shows as cd_je. The outlet is the document's; the opening
-- amount (期初) is the partner's, at its opening date, in the partner's outlet.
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
       case when ZH.bit_yf = 0 and T.dh is not null then M.fk_je + M.zk_je else 0 end,
       case when ZH.bit_yf = 0 and T.dh is null then M.fk_je + M.zk_je else 0 end,
       case when ZH.bit_yf = 1 then M.fk_je + M.zk_je else 0 end
  from jxc_cg_yy_mx M join jxc_cg_yy_zhu ZH on ZH.dh = M.dh join zl_qy_gys K on K.autoid = ZH.kid
  join csys_wd W on W.autoid = ZH.wid left join jxc_cg_th_zhu T on T.dh = M.yw_dh
  left join zl_zhanghu Z on Z.autoid = ZH.zhid left join zl_fangshi F on F.autoid = ZH.fsid
 where ZH.bit_en = 1;

-- What each customer owes the firm, the same way round: a delivery adds, a return takes
-- off, an advance and a settlement with money pay it off.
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

-- Every line of approved other income, expenses and other funds (yw names which), with
-- its document's account, method, memo and outlet and the line's kind, department,
-- employee, memo and flags.
create view va_a_qtmoney as
select '其他收入' yw, ZH.rq, ZH.dh, Z.name zhname, F.name fsname, BM.name bmname, Y.y_name sellname,
       S.code kind_code, S.name kind_name, ZH.zhaiyao, M.memo, W.code wcode, W.name wname, M.je, M.bit_zh, M.bit_lr
  from a_qtsr_mx M join a_qtsr_zhu ZH on ZH.dh = M.dh join zl_shzhi S on S.autoid = M.kindid
  join csys_wd W on W.autoid = ZH.wid left join zl_zhanghu Z on Z.autoid = ZH.zhid
  left join zl_fangshi F on F.autoid = ZH.fsid left join zl_bumen BM on BM.autoid = M.bmid
  left join zl_yg Y on Y.autoid = M.sellid
 where ZH.bit_en = 1
union all
select '费用开支', ZH.rq, ZH.dh, Z.name, F.name, BM.name, Y.y_name, S.code, S.name, ZH.zhaiyao, M.memo, W.code, W.name,
       M.je, M.bit_zh, M.bit_lr
  from a_fykz_mx M join a_fykz_zhu ZH on ZH.dh = M.dh join zl_shzhi S on S.autoid = M.kindid
  join csys_wd W on W.autoid = ZH.wid left join zl_zhanghu Z on Z.autoid = ZH.zhid
  left join zl_fangshi F on F.autoid = ZH.fsid left join zl_bumen BM on BM.autoid = M.bmid
  left join zl_yg Y on Y.autoid = M.sellid
 where ZH.bit_en = 1
union all
select '其他款项', ZH.rq, ZH.dh, Z.name, F.name, BM.name, Y.y_name, S.code, S.name, ZH.zhaiyao, M.memo, W.code, W.name,
       M.je, M.bit_zh, M.bit_lr
  from a_qtkx_mx M join a_qtkx_zhu ZH on ZH.dh = M.dh join zl_qtkx S on S.autoid = M.kindid
  join csys_wd W on W.autoid = ZH.wid left join zl_zhanghu Z on Z.autoid = ZH.zhid
  left join zl_fangshi F on F.autoid = ZH.fsid left join zl_bumen BM on BM.autoid = M.bmid
  left join zl_yg Y on Y.autoid = M.sellid
 where ZH.bit_en = 1;
