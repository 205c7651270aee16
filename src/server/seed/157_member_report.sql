-- The member report types every account set starts with: each card holder's points and
-- stored value now, and the approved top-ups within the dates.
insert into h_rep_set (rep, sqlstr, groupstr, frf, ini, sum1, sum2, sum3, sum4, sum5, sum6, sum7, sum8, norq)
values ('积分-结余表', 'select K.h_code, K.caption, K.K_shouji k_shouji, K.h_kind, J.fen, J.chong_je from zl_qy_kehu K join va_h_jifen J on J.kid=K.autoid where K.h_code<>'''' tiaojian',
        ' order by K.h_code', 'h积分结余表.frf', 'h_rep_jifen.ini', 4, 5, 0, 0, 0, 0, 0, 0, 0);
insert into h_rep_set (rep, sqlstr, groupstr, frf, ini, sum1, sum2, sum3, sum4, sum5, sum6, sum7, sum8, norq)
values ('储值卡充值明细', 'select ZH.dh, datetime120(ZH.rq) rq, K.h_code, K.caption, ZH.fen, ZH.je, Z.name zhname, ZH.memo from h_chong ZH join zl_qy_kehu K on K.autoid=ZH.kid left join zl_zhanghu Z on Z.autoid=ZH.zhid where ZH.bit_en=1 tiaojian',
        ' order by ZH.rq, ZH.dh', 'h储值卡充值明细.frf', 'h_rep_chong.ini', 4, 5, 0, 0, 0, 0, 0, 0, 1);
