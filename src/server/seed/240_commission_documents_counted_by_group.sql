-- The commission per employee adds up the lines by employee alone and counts each
-- employee's documents apart, from the pairs of employee and document: a count of
-- distinct document numbers among the sums put every line of all time in order by
-- employee first (工资累计表 reads every delivery ever kept), where both parts are now
-- grouped by hashing. The figures are the same: a document with several lines of one
-- employee counts once, as before, and the columns keep their order. A type whose text no
-- longer holds the shipped one is left as it is.
update gz_rep_set set
  sqlstr = replace(replace(sqlstr,
    'select Y.y_name, count(distinct ZH.dh) djs, ',
    'select S.y_name, D.djs, S.h_sl, S.h_je, S.lr_je, S.tc_lr, S.tc_sl, S.tc_jg, S.tc_je from (select Y.y_name, '),
    ' where ZH.bit_en=1 tiaojian',
    ' where ZH.bit_en=1 tiaojian group by Y.y_name) S join (select y_name, count(*) djs from (select Y.y_name, ZH.dh from jxc_xs_ck_zhu ZH join (select L.*, L.ck_cb_je cb_je from jxc_xs_ck_mx L) M on M.dh=ZH.dh join zl_hp H on H.autoid=M.hid join csys_wd W on W.autoid=ZH.wid join zl_yg Y on Y.autoid=M.sellid where ZH.bit_en=1 tiaojian group by Y.y_name, ZH.dh) P group by y_name) D on D.y_name = S.y_name or D.y_name is null and S.y_name is null order by S.y_name'),
  groupstr = ''
where rep in ('工资汇总表', '工资累计表')
  and sqlstr like 'select Y.y_name, count(distinct ZH.dh) djs, % from jxc_xs_ck_zhu ZH join (select L.*, L.ck_cb_je cb_je from jxc_xs_ck_mx L) M on M.dh=ZH.dh join zl_hp H on H.autoid=M.hid join csys_wd W on W.autoid=ZH.wid join zl_yg Y on Y.autoid=M.sellid where ZH.bit_en=1 tiaojian'
  and groupstr = ' group by Y.y_name order by Y.y_name';
