-- The members' balances sum each kind of movement once per customer, all customers in one
-- pass, and join those sums to the members; va_h_jifen, which one customer's points are read
-- through, sums one customer's rows. The same figures: what approved deliveries earned, less
-- what approved returns gave back and approved exchange sales took, plus approved top-ups;
-- the stored value is the money of approved top-ups. A type whose text no longer holds the
-- shipped one is left as it is.
update h_rep_set set sqlstr = 'select K.h_code, K.caption, K.K_shouji k_shouji, K.h_kind, coalesce(D.fen, 0) - coalesce(R.fen, 0) - coalesce(X.fen, 0) + coalesce(C.fen, 0) fen, coalesce(C.je, 0) chong_je from zl_qy_kehu K left join (select ZH.kid, sum(M.fen_kou) fen from jxc_xs_ck_zhu ZH join jxc_xs_ck_mx M on M.dh = ZH.dh where ZH.bit_en = 1 group by ZH.kid) D on D.kid = K.autoid left join (select ZH.kid, sum(M.fen_kou) fen from jxc_xs_th_zhu ZH join jxc_xs_th_mx M on M.dh = ZH.dh where ZH.bit_en = 1 group by ZH.kid) R on R.kid = K.autoid left join (select ZH.kid, sum(M.fen_kou) fen from h_huan_zhu ZH join h_huan_mx M on M.dh = ZH.dh where ZH.bit_en = 1 group by ZH.kid) X on X.kid = K.autoid left join (select kid, sum(fen) fen, sum(je) je from h_chong where bit_en = 1 group by kid) C on C.kid = K.autoid where K.h_code<>'''' tiaojian'
where rep = '积分-结余表'
  and sqlstr = 'select K.h_code, K.caption, K.K_shouji k_shouji, K.h_kind, J.fen, J.chong_je from zl_qy_kehu K join va_h_jifen J on J.kid=K.autoid where K.h_code<>'''' tiaojian';
