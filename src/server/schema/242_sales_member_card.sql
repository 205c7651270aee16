-- The member card a sale was made under, as the customer held it when the document was
-- last saved: a printout shows the card the sale had, not one given to the customer later.
alter table jxc_xs_ck_zhu add column hy_code varchar(50);
alter table jxc_xs_th_zhu add column hy_code varchar(50);
alter table h_huan_zhu add column hy_code varchar(50);
