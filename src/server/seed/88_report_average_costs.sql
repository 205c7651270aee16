-- An average unit cost is an amount over a quantity. SQLite keeps whole amounts and
-- quantities as integers and divided them as such (2 @ 5 and 3 @ 6 showed 5, not 5.6):
-- the shipped definitions make the amount a decimal first, which both engines divide
-- alike. A definition that no longer holds the shipped text is left as it is.
update jxc_kucunrep_set set sqlstr = replace(sqlstr, 'round(sum(K.kc_je) / sum(K.kc_sl), 4)',
  'round(sum(K.kc_je) * 1.0 / sum(K.kc_sl), 4)');
update jxc_kucunrep_set set sqlstr = replace(sqlstr,
  'round((sum(K.rk_je) + sum(K.ck_je)) / (sum(K.rk_sl) + sum(K.ck_sl)), 4)',
  'round((sum(K.rk_je) + sum(K.ck_je)) * 1.0 / (sum(K.rk_sl) + sum(K.ck_sl)), 4)');
