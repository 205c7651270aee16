-- A size-colour cell is one row per document, line, colour and size: saving it replaces
-- the row, so two clients saving the same cell leave one value.
create unique index jxc_cg_yd_cc_cell on jxc_cg_yd_cc (dh, mxid, colorid, chimaid);
create unique index jxc_cg_rk_cc_cell on jxc_cg_rk_cc (dh, mxid, colorid, chimaid);
create unique index jxc_cg_th_cc_cell on jxc_cg_th_cc (dh, mxid, colorid, chimaid);
create unique index jxc_xs_yd_cc_cell on jxc_xs_yd_cc (dh, mxid, colorid, chimaid);
create unique index jxc_xs_ck_cc_cell on jxc_xs_ck_cc (dh, mxid, colorid, chimaid);
create unique index jxc_xs_th_cc_cell on jxc_xs_th_cc (dh, mxid, colorid, chimaid);
create unique index jxc_kc_db_cc_cell on jxc_kc_db_cc (dh, mxid, colorid, chimaid);
create unique index jxc_kc_pd_cc_cell on jxc_kc_pd_cc (dh, mxid, colorid, chimaid);
create unique index jxc_qtru_cc_cell on jxc_qtru_cc (dh, mxid, colorid, chimaid);
create unique index jxc_qtchu_cc_cell on jxc_qtchu_cc (dh, mxid, colorid, chimaid);
create unique index jxc_kucun_csh_cc_cell on jxc_kucun_csh_cc (dh, mxid, colorid, chimaid);
