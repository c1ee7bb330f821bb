// What every change of the settlement item screen leans on: the guard
// against a settlement closed (or reopened) meanwhile, the switch of all
// editing controls, the state funds undone and recomputed around a change,
// the TFSA discount and the early-slaughter incentive.
#include <initializer_list>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "livestock/settlement/RotinasAcerto.h"
#include "livestock/settlement/U_FaturamentoDetalhe.h"
#include "livestock/settlement/U_FaturamentoEntrada.h"
#include "livestock/settlement/U_ItemFaturamentoDetalhe.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// Read afresh from the database, to compare with the flag the screen loaded earlier.
const char* const kSqlEncerrado = R"sql(
SELECT c.id_acerto, c.encerrado FROM vorta_pec.acerto c WHERE c.id_acerto = :id_acerto
)sql";

// The six fund statements take the same two binds, which lets ExecutaFundo run any of them. Unlike
// the TFSA pair they contain no commit, so they can take part in a caller's transaction such as
// that of AplicaDevolucao.
const char* const kSqlCalcularFundepec = R"sql(
 begin
   vorta_pec.pkg_acerto.calcular_fundepec(:p_id_acerto,:p_codigo_empresa);
 end;
)sql";
const char* const kSqlCalcularFundeinfra = R"sql(
 begin
   vorta_pec.pkg_acerto.calcular_fundeinfra(:p_id_acerto,:p_codigo_empresa);
 end;
)sql";
const char* const kSqlCalcularFundesa = R"sql(
 begin
   vorta_pec.pkg_acerto.calcular_fundesa(:p_id_acerto,:p_codigo_empresa);
 end;
)sql";
const char* const kSqlDesfazerFundepec = R"sql(
 begin
   vorta_pec.pkg_acerto.desfazer_fundepec(:p_id_acerto,:p_codigo_empresa);
 end;
)sql";
const char* const kSqlDesfazerFundeinfra = R"sql(
 begin
   vorta_pec.pkg_acerto.desfazer_fundeinfra(:p_id_acerto,:p_codigo_empresa);
 end;
)sql";
const char* const kSqlDesfazerFundesa = R"sql(
 begin
   vorta_pec.pkg_acerto.desfazer_fundesa(:p_id_acerto,:p_codigo_empresa);
 end;
)sql";

// Works on an entry note instead of a settlement and commits by itself. Called inside a wider
// transaction, it would also commit whatever was pending there.
const char* const kSqlCalcularTFSA = R"sql(
 begin
vorta_pec.pkg_acerto.calcular_tfsa(:p_sequencial_nota_entrada,:p_codigo_empresa);
commit;
 end;
)sql";
const char* const kSqlDesfazerTFSA = R"sql(
 begin
vorta_pec.pkg_acerto.desfazer_tfsa(:p_sequencial_nota_entrada,:p_codigo_empresa);
commit;
 end;
)sql";

// The lot bind picks the half that gives rows: 0 or null adds up the settlement's lots, a positive
// id takes that lot alone. Either way the company must use the incentive, and the lot must be
// marked early, have a positive amount and not be used yet. Two lots of 120.50 and 80.00 give
// 200.50. With no lot the sum is one row holding null.
const char* const kSqlIncentivo = R"sql(
 SELECT sum(nvl(t.valor_total,0)) valor_total from (
   select nvl(c.utiliza_novilho_precoce,0) utiliza_novilho_precoce,
          nvl(c.id_especie_gado_novilho,0) id_especie_gado, pl.id_lote_abate, 1 quantidade,
          sum(pl.valor_incentivo) valor_unitario, sum(pl.valor_incentivo) valor_total
     from vorta_pec.parametros c, vorta_pec.lote_abate pl, vorta_pec.acerto_lote al
    where c.codigo_empresa = :p_codigo_empresa
      and al.id_acerto     = :p_id_acerto
      and pl.id_lote_abate = al.id_lote_abate
      and nvl(pl.valor_incentivo,0) > 0
      and nvl(pl.eh_novilho_precoce,0) = 1
      and nvl(c.utiliza_novilho_precoce,0)=1
      and nvl(pl.incentivo_utilizado,0) <> 1
      and NVL(:p_id_lote_abate,0) = 0
    group by nvl(c.utiliza_novilho_precoce,0), nvl(c.id_especie_gado_novilho,0), pl.id_lote_abate
   union all
   select nvl(c.utiliza_novilho_precoce,0), nvl(c.id_especie_gado_novilho,0), pl.id_lote_abate, 1,
          sum(pl.valor_incentivo), sum(pl.valor_incentivo)
     from vorta_pec.parametros c, vorta_pec.lote_abate pl
    where c.codigo_empresa = :p_codigo_empresa
      and pl.id_lote_abate = :p_id_lote_abate
      and nvl(c.utiliza_novilho_precoce,0)=1
      and pl.valor_incentivo > 0
      and pl.eh_novilho_precoce = 1
      and nvl(pl.incentivo_utilizado,0) <> 1
      and NVL(:p_id_lote_abate,0) > 0
    group by nvl(c.utiliza_novilho_precoce,0), nvl(c.id_especie_gado_novilho,0), pl.id_lote_abate) t
)sql";

// The item is created before the note's taxes are generated, so that the taxes take it into
// account.
const char* const kSqlGeraItemPrecoce = R"sql(
begin
vorta_pec.pkg_acerto.GERA_ITEM_PRECOCE(:p_codigo_empresa
,:p_id_acerto
,:p_sequencial_nota_entrada
,:p_id_lote_abate);
vorta_mat.pkg_tributacao_entrada.gera_tributacao_faturamento(
:p_sequencial_nota_entrada,
:p_codigo_empresa);
end;
)sql";

// A lot without a positive incentive gives no row, which RetiraIncentivoPrecoce reads as zero.
const char* const kSqlIncentivoLote = R"sql(
select pl.valor_incentivo from vorta_pec.lote_abate pl where pl.id_lote_abate = :p_id_lote_abate and nvl(pl.valor_incentivo,0) > 0
)sql";

// With the mark at 0 the lot can again be counted by the incentive query, which skips those at 1.
const char* const kSqlLiberaIncentivo = R"sql(
UPDATE vorta_pec.lote_abate pl SET pl.incentivo_utilizado = 0 WHERE pl.id_lote_abate = :p_id_lote_abate
)sql";

}  // namespace

// Tells whether the closed flag has changed since the screen loaded it, not whether the settlement
// is closed. Screen 0 and database 1 give true, and so does the reverse; 1 on both sides gives
// false. Null counts as 0 in the database, and a settlement not found gives false. On true the
// clerk has been warned and the caller must stop.
bool TF_ItemFaturamentoDetalhe::AcertoEncerrado() {
  TQuery* acerto = F_FaturamentoDetalhe->Q_Acerto;
  auto q = AbreQuery(kSqlEncerrado, {{"id_acerto", acerto->FieldByName("ID_ACERTO")->AsVariant()}});
  if (q->IsEmpty()) return false;
  if (ValorOuZero(q->FieldByName("encerrado")->Value()) != NumeroCampo(acerto, "ENCERRADO")) {
    MessageDlg("Atenção! Acerto já foi encerrado. Por favor, verifique!", mtWarning, {mbOK});
    return true;
  }
  return false;
}

// Switches the whole set at once, the TFSA button included, so a caller that still needs that
// button must enable it again afterwards.
void TF_ItemFaturamentoDetalhe::habilitaEdicao(bool Habilita) {
  for (TControl* c : std::initializer_list<TControl*>{
           SpeedButton12, SpeedButton9,  SpeedButton4,  SpeedButton6,  SpeedButton1,
           SpeedButton5,  SpeedButton2,  SpeedButton18, SpeedButton20, SpeedButton3,
           SpeedButton8,  SpeedButton17, SpeedButton19, SpeedButton7,  SpeedButton10,
           SpeedButton11, SpeedButton13, SpeedButton15, SpeedButton14, B_CalcularTFSA})
    c->SetEnabled(Habilita);
  for (TMenuItem* m : {Novo1, Grava1, Adiciona1, Modifica1, Exclui1, Adiciona2, Exclui2})
    m->Enabled = Habilita;
}

// The id is taken from the current row before the settlement is reopened, as the row is replaced
// by the reload. The settlement then goes back to edit mode, unless it is empty or already out of
// browse.
void TF_ItemFaturamentoDetalhe::Recarrega() {
  TF_FaturamentoDetalhe* detalhe = F_FaturamentoDetalhe;
  TQuery* acerto = detalhe->Q_Acerto;
  detalhe->id_acerto = NumeroCampo(acerto, "ID_ACERTO");
  detalhe->AtivaQueryAcerto();
  AbreFormaPagamento();
  if (acerto->State() == dsBrowse && !acerto->IsEmpty()) acerto->Edit();
}

void TF_ItemFaturamentoDetalhe::ExecutaFundo(const char* Sql, bool Reload) {
  // Set up before the statement runs, so a requested reload also happens when the statement throws
  // and the screen shows what the database then holds.
  ScopeExit depois([this, Reload] {
    if (Reload) Recarrega();
  });
  ExecutaSQL(
      Sql, {{"p_id_acerto", F_FaturamentoDetalhe->Q_Acerto->FieldByName("ID_ACERTO")->AsVariant()},
            {"p_codigo_empresa",
             F_FaturamentoEntrada->Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsVariant()}});
}

void TF_ItemFaturamentoDetalhe::CalculaFundepec() { ExecutaFundo(kSqlCalcularFundepec); }
void TF_ItemFaturamentoDetalhe::CalculaFundeinfra() { ExecutaFundo(kSqlCalcularFundeinfra); }
void TF_ItemFaturamentoDetalhe::CalculaFundesa() {
  // Computed only if the company's setting is 1, CheckBox1 is unchecked and the settlement has
  // lots.
  if (NumeroCampo(F_FaturamentoDetalhe->Q_Parametros, "FUNDESA_CALCULAR") != 1 ||
      F_FaturamentoDetalhe->CheckBox1->Checked() || Q_LotesAbatidos->IsEmpty())
    return;
  ExecutaFundo(kSqlCalcularFundesa);
}
void TF_ItemFaturamentoDetalhe::DesfazFundepec() { ExecutaFundo(kSqlDesfazerFundepec); }
void TF_ItemFaturamentoDetalhe::DesfazFundeinfra() { ExecutaFundo(kSqlDesfazerFundeinfra); }
// Undoing has none of the conditions of CalculaFundesa, so an amount computed earlier is removed
// even if the setting or the checkbox has changed since.
void TF_ItemFaturamentoDetalhe::DesfazFundesa() { ExecutaFundo(kSqlDesfazerFundesa); }

// Pairs with CalculaFundos: a change to the settlement goes between the two calls.
void TF_ItemFaturamentoDetalhe::DesfazFundos() {
  DesfazFundepec();
  DesfazFundesa();
  DesfazFundeinfra();
}

// Fundesa may skip itself, so after this call a fund that was undone is not necessarily back.
void TF_ItemFaturamentoDetalhe::CalculaFundos() {
  CalculaFundepec();
  CalculaFundeinfra();
  CalculaFundesa();
}

void TF_ItemFaturamentoDetalhe::btnFundepecClick(TObject*) {
  TQuery* acerto = F_FaturamentoDetalhe->Q_Acerto;
  // Returns the settlement to edit mode even if one of the two calls below throws.
  ScopeExit edita([acerto] {
    if (acerto->State() == dsBrowse && !acerto->IsEmpty()) acerto->Edit();
  });
  // Undone first, so the new calculation does not start from the amount of the last one.
  DesfazFundepec();
  CalculaFundepec();
}

// One button both computes and undoes the discount. Its caption holds the state, so the text
// compared here and the texts assigned below must stay identical, down to the ampersand.
void TF_ItemFaturamentoDetalhe::B_CalcularTFSAClick(TObject*) {
  TF_FaturamentoDetalhe* detalhe = F_FaturamentoDetalhe;
  TQuery* acerto = detalhe->Q_Acerto;
  // The note selected in the settlement's list comes first; the one stored in the settlement is
  // used if the list is closed or empty.
  const Variant nota = Q_AcertoNotaFiscal->Active() && !Q_AcertoNotaFiscal->IsEmpty()
                           ? Q_AcertoNotaFiscal->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsVariant()
                           : acerto->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsVariant();
  const Variant empresa =
      F_FaturamentoEntrada->Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsVariant();
  if (B_CalcularTFSA->Caption != "Calcular &TFSA") {
    if (MessageDlg(
            "Deseja desfazer o Cálculo do Desconto TFSA para a Nota de Entrada gerara no Acerto? ",
            mtConfirmation, {mbYes, mbNo}) != mrYes)
      return;
    // Already committed by the statement when the next line runs; the screen is refreshed
    // afterwards and all editing is allowed again.
    ExecutaSQL(kSqlDesfazerTFSA,
               {{"p_sequencial_nota_entrada", nota}, {"p_codigo_empresa", empresa}});
    AbreOcorrencias();
    B_CalcularTFSA->Caption = "Calcular &TFSA";
    habilitaEdicao(true);
    AbreNotas();
    return;
  }
  if (MessageDlg("Deseja calcular o Desconto TFSA para a Nota de Entrada gerara no Acerto? ",
                 mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  ExecutaSQL(kSqlCalcularTFSA,
             {{"p_sequencial_nota_entrada", nota}, {"p_codigo_empresa", empresa}});
  AbreOcorrencias();
  AbreFormaPagamento();
  AjustaColunasPagamento();
  // With the discount computed, editing is locked. The call disables this button too, so the next
  // line enables it again; otherwise the discount could not be undone.
  habilitaEdicao(false);
  B_CalcularTFSA->SetEnabled(true);
  if (!acerto->Editing()) acerto->Edit();
  // Set in the dataset but not posted in this method.
  acerto->FieldByName("ENCERRADO")->SetValue(Variant(1));
  // This is the button of the other form; the SpeedButton3 of this screen stays disabled.
  detalhe->SpeedButton3->SetEnabled(true);
  B_CalcularTFSA->Caption = "Desfazer &TFSA";
  AbreNotas();
}

// Pass 0 as the lot for the whole settlement, or an id for that lot alone. A null sum, meaning no
// lot qualifies, becomes 0.
double TF_ItemFaturamentoDetalhe::BuscaValorIncentivoPrecoce(int vcodigo_empresa, double vId_Acerto,
                                                             double vId_Lote_Abate) {
  auto q = AbreQuery(kSqlIncentivo, {{"p_codigo_empresa", Variant(vcodigo_empresa)},
                                     {"p_id_acerto", Variant(vId_Acerto)},
                                     {"p_id_lote_abate", Variant(vId_Lote_Abate)}});
  const Variant v = q->FieldByName("valor_total")->Value();
  return v.IsNull() ? 0 : Redonda4(v.AsFloat());
}

void TF_ItemFaturamentoDetalhe::GeraItemPrecoce(int vcodigo_empresa, double vId_Acerto,
                                                double vId_Lote_Abate, double vSequencialNota,
                                                int vComplemento) {
  // Returns silently if an id is missing or vComplemento is 1, so callers need not test these
  // themselves. A lot is required here, unlike in BuscaValorIncentivoPrecoce.
  if (vcodigo_empresa == 0 || vId_Acerto == 0 || vId_Lote_Abate == 0 || vSequencialNota == 0 ||
      vComplemento == 1)
    return;
  ExecutaSQL(kSqlGeraItemPrecoce, {{"p_codigo_empresa", Variant(vcodigo_empresa)},
                                   {"p_id_acerto", Variant(vId_Acerto)},
                                   {"p_sequencial_nota_entrada", Variant(vSequencialNota)},
                                   {"p_id_lote_abate", Variant(vId_Lote_Abate)}});
}

// Frees the lot's incentive for use again and takes its amount out of the settlement.
void TF_ItemFaturamentoDetalhe::RetiraIncentivoPrecoce(double vId_Lote_Abate) {
  auto q = AbreQuery(kSqlIncentivoLote, {{"p_id_lote_abate", Variant(vId_Lote_Abate)}});
  const double incentivo = q->IsEmpty() ? 0 : Redonda4(NumeroCampo(q.get(), "valor_incentivo"));
  // Done even if the amount is zero; only the settlement's total depends on the amount.
  ExecutaSQL(kSqlLiberaIncentivo, {{"p_id_lote_abate", Variant(vId_Lote_Abate)}});
  TQuery* acerto = F_FaturamentoDetalhe->Q_Acerto;
  if (!acerto->Active() || !(incentivo > 0)) return;
  const double atual = NumeroCampo(acerto, "VALOR_INCENTIVO");
  if (!(atual > 0)) return;
  if (!acerto->Editing()) acerto->Edit();
  // The total stops at zero: 300.00 less 120.00 leaves 180.00, while taking 350.00 from 300.00
  // leaves 0. The new value stays as a pending edit, as nothing is posted here.
  acerto->FieldByName("VALOR_INCENTIVO")
      ->SetValue(Variant(incentivo > atual ? 0.0 : Redonda4(atual - incentivo)));
}

}  // namespace vorta
