-- The report types every account set starts with. The payable and receivable reports
-- read their views with the filters' columns unprefixed; the balance type takes its dates
-- from the substitution (|qcrq|, |qmrq|): the balance before the range, what the range
-- added and took off, and the balance at its end. The other income, expense and
-- other-funds reports read their lines as V; their summary by kind groups the kind codes
-- at the level chosen (jibie_len, the code length of that level).

insert into jxc_cg_yyrep_set (rep, sqlstr, groupstr, frf, ini, sum1, sum2, sum3, sum4, sum5, sum6, sum7, sum8)
values ('明细表', 'select rq, dh, yw_kind, k_code, k_name, je_zj, je_js, cd_je, zhname, fsname, wname, zhaiyao from va_cg_yy_moves V where 1=1', 'order by k_code, rq', 'JXC_CG_YYREP_MX.frf', 'jxc_cg_yyrep_mx.ini', 5, 6, 7, 0, 0, 0, 0, 0);

insert into jxc_cg_yyrep_set (rep, sqlstr, groupstr, frf, ini, sum1, sum2, sum3, sum4, sum5, sum6, sum7, sum8)
values ('供应商余额', 'select k_code, k_name, sum(case when rq < |qcrq| then je_zj - je_js else 0 end) qc_je, sum(case when rq >= |qcrq| and rq <= |qmrq| then je_zj else 0 end) je_zj, sum(case when rq >= |qcrq| and rq <= |qmrq| then je_js else 0 end) je_js, sum(case when rq <= |qmrq| then je_zj - je_js else 0 end) qm_je from va_cg_yy_moves V where 1=1', 'group by k_code, k_name order by k_code', 'JXC_CG_YYREP_YE.frf', 'jxc_cg_yyrep_ye.ini', 2, 3, 4, 5, 0, 0, 0, 0);

insert into jxc_xs_ssrep_set (rep, sqlstr, groupstr, frf, ini, sum1, sum2, sum3, sum4, sum5, sum6, sum7, sum8)
values ('明细表', 'select rq, dh, yw_kind, k_code, k_name, je_zj, je_js, cd_je, zhname, fsname, wname, zhaiyao from va_xs_ss_moves V where 1=1', 'order by k_code, rq', 'JXC_XS_SSREP_MX.frf', 'jxc_xs_ssrep_mx.ini', 5, 6, 7, 0, 0, 0, 0, 0);

insert into jxc_xs_ssrep_set (rep, sqlstr, groupstr, frf, ini, sum1, sum2, sum3, sum4, sum5, sum6, sum7, sum8)
values ('客户余额', 'select k_code, k_name, sum(case when rq < |qcrq| then je_zj - je_js else 0 end) qc_je, sum(case when rq >= |qcrq| and rq <= |qmrq| then je_zj else 0 end) je_zj, sum(case when rq >= |qcrq| and rq <= |qmrq| then je_js else 0 end) je_js, sum(case when rq <= |qmrq| then je_zj - je_js else 0 end) qm_je from va_xs_ss_moves V where 1=1', 'group by k_code, k_name order by k_code', 'JXC_XS_SSREP_YE.frf', 'jxc_xs_ssrep_ye.ini', 2, 3, 4, 5, 0, 0, 0, 0);

insert into a_qtsrrep_set (rep, sqlstr, groupstr, frf, ini, sum1, sum2, sum3, sum4, sum5, sum6, sum7, sum8)
values ('明细表', 'select V.dh, V.rq, V.kind_code, V.kind_name, V.je, V.zhname, V.fsname, V.bmname, V.sellname, V.memo, V.zhaiyao, V.wname from va_a_qtmoney V where V.yw=''其他收入''', 'order by V.rq, V.dh', 'A_QTSRREP_MX.frf', 'a_qtsrrep_mx.ini', 4, 0, 0, 0, 0, 0, 0, 0);

insert into a_qtsrrep_set (rep, sqlstr, groupstr, frf, ini, sum1, sum2, sum3, sum4, sum5, sum6, sum7, sum8)
values ('类别表', 'select S.code kind_code, S.name kind_name, sum(V.je) je from va_a_qtmoney V left join zl_shzhi S on S.code = substr(V.kind_code, 1, jibie_len) where V.yw=''其他收入''', 'group by S.code, S.name order by S.code', 'A_QTSRREP_LB.frf', 'a_qtsrrep_lb.ini', 2, 0, 0, 0, 0, 0, 0, 0);

insert into a_fykzrep_set (rep, sqlstr, groupstr, frf, ini, sum1, sum2, sum3, sum4, sum5, sum6, sum7, sum8)
values ('明细表', 'select V.dh, V.rq, V.kind_code, V.kind_name, V.je, V.zhname, V.fsname, V.bmname, V.sellname, V.memo, V.zhaiyao, V.wname from va_a_qtmoney V where V.yw=''费用开支''', 'order by V.rq, V.dh', 'A_FYKZREP_MX.frf', 'a_fykzrep_mx.ini', 4, 0, 0, 0, 0, 0, 0, 0);

insert into a_fykzrep_set (rep, sqlstr, groupstr, frf, ini, sum1, sum2, sum3, sum4, sum5, sum6, sum7, sum8)
values ('类别表', 'select S.code kind_code, S.name kind_name, sum(V.je) je from va_a_qtmoney V left join zl_shzhi S on S.code = substr(V.kind_code, 1, jibie_len) where V.yw=''费用开支''', 'group by S.code, S.name order by S.code', 'A_FYKZREP_LB.frf', 'a_fykzrep_lb.ini', 2, 0, 0, 0, 0, 0, 0, 0);

insert into a_qtkxrep_set (rep, sqlstr, groupstr, frf, ini, sum1, sum2, sum3, sum4, sum5, sum6, sum7, sum8)
values ('明细表', 'select V.dh, V.rq, V.kind_code, V.kind_name, V.je, V.zhname, V.fsname, V.bmname, V.sellname, V.memo, V.zhaiyao, V.wname from va_a_qtmoney V where V.yw=''其他款项''', 'order by V.rq, V.dh', 'A_QTKXREP_MX.frf', 'a_qtkxrep_mx.ini', 4, 0, 0, 0, 0, 0, 0, 0);

insert into a_qtkxrep_set (rep, sqlstr, groupstr, frf, ini, sum1, sum2, sum3, sum4, sum5, sum6, sum7, sum8)
values ('类别表', 'select S.code kind_code, S.name kind_name, sum(V.je) je from va_a_qtmoney V left join zl_qtkx S on S.code = substr(V.kind_code, 1, jibie_len) where V.yw=''其他款项''', 'group by S.code, S.name order by S.code', 'A_QTKXREP_LB.frf', 'a_qtkxrep_lb.ini', 2, 0, 0, 0, 0, 0, 0, 0);
