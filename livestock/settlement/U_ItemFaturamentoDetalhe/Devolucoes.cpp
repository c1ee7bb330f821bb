// The settlement's return lines: heads of a species at a unit value, or an
// amount for a seller that issues its own notes. Writing or deleting a
// line regenerates the return notes and adjusts the settlement's totals in
// one transaction, with the state funds undone before and recomputed after.
#include "frame/AtualizacaoQuery.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTransacao.h"
#include "livestock/settlement/U_FaturamentoDetalhe.h"
#include "livestock/settlement/U_FaturamentoEntrada.h"
#include "livestock/settlement/U_ItemFaturamentoDetalhe.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"

namespace vorta {

namespace {

// A type of 'C' is shown as 'Unidade' and any other as 'Valor'; Q_DevolucaoBeforePost turns that
// text back into TIPO. The unit falls back to 'Cabeças' when the company's parameters name none.
// The left joins keep a line listed even if its unit or species is not found, and the window sum
// repeats the grand total on each row.
const char* const kSqlDevolucao = R"sql(
SELECT /*PRG# 3331*/ TMP.*, SUM(TMP.VALOR_TOTAL) OVER () TOTAL_DEVOLUCAO,
       NVL(TMP.DESCRICAO,'Cabeças') DESCRICAO_UNIDADE_MEDIDA,
       DECODE(TMP.TIPO,'C','Unidade','Valor') DESCRICAO_TIPO
  FROM (SELECT AD.ID_ACERTO_DEVOLUCAO, AD.ID_ACERTO, AD.ID_ESPECIE_GADO, AD.QUANTIDADE,
               AD.VALOR_UNITARIO, AD.TIPO, AD.VALOR_TOTAL, U.DESCRICAO, E.DESCRICAO DESCRICAO_ESPECIE
          FROM VORTA_PEC.ACERTO_DEVOLUCAO AD
          JOIN VORTA_PEC.ACERTO A ON A.ID_ACERTO = AD.ID_ACERTO
          JOIN VORTA_PEC.ORDEM_COMPRA_GADO C ON C.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO
          JOIN VORTA_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = C.CODIGO_EMPRESA
          LEFT JOIN VORTA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = P.UNIDADE_MEDIDA_NOTA_ENTRADA
          LEFT JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = AD.ID_ESPECIE_GADO
         WHERE AD.ID_ACERTO           = :ID_ACERTO) TMP
 ORDER BY TMP.ID_ACERTO_DEVOLUCAO
)sql";

// Writes the table's own columns; the descriptions and TOTAL_DEVOLUCAO of the select are left out.
// The key comes from Q_DevolucaoAfterInsert, not from the database.
const char* const kSqlInsereDevolucao = R"sql(
INSERT /*PRG# 3331*/ INTO VORTA_PEC.ACERTO_DEVOLUCAO
  (ID_ACERTO_DEVOLUCAO, ID_ACERTO, ID_ESPECIE_GADO, QUANTIDADE, VALOR_UNITARIO, TIPO, VALOR_TOTAL)
VALUES (:ID_ACERTO_DEVOLUCAO, :ID_ACERTO, :ID_ESPECIE_GADO, :QUANTIDADE, :VALOR_UNITARIO, :TIPO, :VALOR_TOTAL)
)sql";

// The row is found by the key it had when read, hence the OLD_ bind.
const char* const kSqlAlteraDevolucao = R"sql(
UPDATE /*PRG# 3331*/ VORTA_PEC.ACERTO_DEVOLUCAO
   SET ID_ACERTO = :ID_ACERTO, ID_ESPECIE_GADO = :ID_ESPECIE_GADO, QUANTIDADE = :QUANTIDADE,
       VALOR_UNITARIO = :VALOR_UNITARIO, TIPO = :TIPO, VALOR_TOTAL = :VALOR_TOTAL
 WHERE ID_ACERTO_DEVOLUCAO = :OLD_ID_ACERTO_DEVOLUCAO
)sql";

const char* const kSqlExcluiDevolucao = R"sql(
DELETE /*PRG# 3331*/ FROM VORTA_PEC.ACERTO_DEVOLUCAO WHERE ID_ACERTO_DEVOLUCAO = :OLD_ID_ACERTO_DEVOLUCAO
)sql";

// These four settings are read before a line is started, because Q_DevolucaoBeforeInsert refuses
// the line if one is blank.
const char* const kSqlParametrosDevolucao = R"sql(
SELECT categoria_devolucao_entrada, categoria_devolucao_saida, natureza_dev_dentro_estado,
       natureza_dev_fora_estado
  FROM vorta_pec.parametros WHERE codigo_empresa = :codigo_empresa
)sql";

// Asked just for whether a row exists; the constant 1 is not used.
const char* const kSqlCliente = R"sql(
SELECT 1 FROM vorta_fin.cliente WHERE id_entidade = :id_entidade
)sql";

const char* const kSqlUnidade = R"sql(
 select codigo_unidade_medida        ,descricao    from vorta_mat.unidade_medida where codigo_unidade_medida = :codigo_unidade_medida
)sql";

// ATIVO is fetched rather than filtered on, so that an inactive species gets a different message
// from an unknown one.
const char* const kSqlEspecie = R"sql(
SELECT /*PRG# 3331*/ DESCRICAO, ATIVO /*PRG #3331*/ FROM VORTA_PEC.ESPECIE_GADO WHERE ID_ESPECIE_GADO = :ID_ESPECIE_GADO
)sql";

// The species is sought in the producer notes of the purchase order, not of the settlement.
// Several items may match; the caller tests only for an empty result.
const char* const kSqlEspecieNasNotas = R"sql(
 SELECT /*PRG# 3331*/ inpr.Id_Especie_Gado
   FROM vorta_pec.nota_fiscal_produtor npr, vorta_pec.item_nota_fiscal_produtor inpr
  WHERE npr.Id_Nota_Fiscal_Produtor = inpr.Id_Nota_Fiscal_Produtor
    AND npr.Id_Ordem_Compra_Gado = :Id_Ordem_Compra_Gado
    AND inpr.Id_Especie_Gado = :Id_Especie_Gado
)sql";

// The funrural shown on the notes counts while any note of the settlement
// stands: one without an NF-e of its own (those the settlement's package
// books) as much as one whose NF-e is neither cancelled nor denied.
const char* const kSqlValorFunruralNotas = R"sql(
SELECT /*PRG# 3321*/ case when pr.destaca_funrural_nota = 2 then nvl(a.valor_funrural,0) else 0 end Valor_Funrural
  FROM vorta_pec.acerto a
  JOIN vorta_pec.acerto_nota_fiscal anf ON anf.id_acerto = a.id_acerto
  JOIN vorta_pec.ordem_compra_gado oc ON oc.id_ordem_compra_gado = a.id_ordem_compra_gado
  JOIN vorta_pec.parametros pr ON pr.codigo_empresa = oc.codigo_empresa
  LEFT JOIN vorta_mat.nota_entrada ne ON ne.sequencial_nota_entrada = anf.sequencial_nota_entrada
  LEFT JOIN vorta_nfe.nota_fiscal nfe ON nfe.id_nota_fiscal = ne.id_nota_fiscal
 WHERE NVL(nfe.situacao, ' ') NOT IN ('C','G')
   AND anf.id_acerto = :id_acerto
)sql";

// Run by AplicaDevolucao after a line is written, not after a deletion.
const char* const kSqlRateioFunrural = R"sql(
begin  vorta_pec.pkg_acerto.rateio_funrural_tributacao(:p_id_acerto); end; 
)sql";

// Clears the return abatement on the settlement's payment rows. The update runs between the
// package's enable and disable calls, so the three statements belong in one block.
const char* const kSqlLimpaAbatimento = R"sql(
BEGIN VORTA.PKG_RPL.ENABLE_REPLICATION_MODE; UPDATE vorta_pec.acerto_forma_pagamento SET valor_abatimento_dev = null WHERE id_acerto = :id_acerto; VORTA.PKG_RPL.DISABLE_REPLICATION_MODE; END;
)sql";

// Inactive species are not offered here, but a code typed by hand skips this list, which is why
// ConfereEspecieDevolucao tests ATIVO again.
const char* const kSqlPesquisaEspecie = R"sql(
SELECT ID_ESPECIE_GADO "Código", DESCRICAO "Espécie" FROM VORTA_PEC.ESPECIE_GADO WHERE ATIVO = 1
)sql";

// It only informs: a caller that must stop the operation throws EAbort or returns after it.
void AvisoDevolucoes(const std::string& texto) {
  Application().MessageBox(texto, "Atenção", MB_OK | MB_ICONWARNING);
}

}  // namespace

// Posting or deleting a row only changes the dataset's cache; the database is touched when
// AplicaDevolucao calls ApplyUpdates. The events below carry the checks before a change and the
// regeneration after it, so no code should write the table past them.
void TF_ItemFaturamentoDetalhe::MontaDatasetsDevolucao() {
  Q_Devolucao = QueryDaTela(this, "Q_Devolucao", kSqlDevolucao);
  // These five fields come from joins or expressions, not from ACERTO_DEVOLUCAO, and the write
  // statements do not mention them.
  Q_Devolucao->SetFieldType("TOTAL_DEVOLUCAO", ftFloat);
  Q_Devolucao->SetFieldType("DESCRICAO_UNIDADE_MEDIDA", ftString, 60);
  Q_Devolucao->SetFieldType("DESCRICAO_TIPO", ftString, 10);
  Q_Devolucao->SetFieldType("DESCRICAO_ESPECIE", ftString, 100);
  Q_Devolucao->SetFieldType("DESCRICAO", ftString, 60);
  AtualizacaoDaQuery(this, "UPD_Devolucao", Q_Devolucao,
                     {.InsertSQL = kSqlInsereDevolucao,
                      .ModifySQL = kSqlAlteraDevolucao,
                      .DeleteSQL = kSqlExcluiDevolucao});
  Q_Devolucao->AfterOpen = [this](TDataSet& ds) { Q_DevolucaoAfterOpen(ds); };
  Q_Devolucao->AfterScroll = [this](TDataSet& ds) { Q_DevolucaoAfterScroll(ds); };
  Q_Devolucao->BeforeInsert = [this](TDataSet& ds) { Q_DevolucaoBeforeInsert(ds); };
  // The handler is named for AfterInsert but hangs on OnNewRecord, where the new row receives its
  // key and defaults.
  Q_Devolucao->OnNewRecord = [this](TDataSet& ds) { Q_DevolucaoAfterInsert(ds); };
  Q_Devolucao->BeforePost = [this](TDataSet& ds) { Q_DevolucaoBeforePost(ds); };
  Q_Devolucao->AfterPost = [this](TDataSet& ds) { Q_DevolucaoAfterPost(ds); };
  Q_Devolucao->BeforeDelete = [this](TDataSet& ds) { Q_DevolucaoBeforeDelete(ds); };
  Q_Devolucao->AfterDelete = [this](TDataSet& ds) { Q_DevolucaoAfterDelete(ds); };
  DsDevolucao = FonteDe(this, "DsDevolucao", Q_Devolucao);
}

// The line written (or deleted), the funds undone, the return notes
// regenerated, the settlement's totals adjusted and the funds and the
// funrural tax row recomputed: all in one transaction, so a failure leaves
// the settlement as it was.
void TF_ItemFaturamentoDetalhe::AplicaDevolucao(double Diferenca, bool Excluindo) {
  // Diferenca is the total of the line just posted, or that total negated for a deleted line.
  // Excluindo also decides whether the destination is stored, the abatement cleared and the
  // funrural shared out.
  TF_FaturamentoDetalhe* detalhe = F_FaturamentoDetalhe;
  TQuery* acerto = detalhe->Q_Acerto;
  // The lookup writes the clerk's pick into the settlement and shows it; the
  // list's current row follows it, so the destination stored is the one on
  // the screen (a code the list lacks leaves the row where it was).
  const Variant escolhido = acerto->FieldByName("DEVOLUCAO_FINANCEIRA")->AsVariant();
  // Without a pick the list is not moved, so its current row supplies the destination below.
  if (!escolhido.IsNull() && Q_DevolucaoFinanceiraDefault->Active())
    Q_DevolucaoFinanceiraDefault->Locate("CODIGO", escolhido);
  // Taken before the transaction begins, so that nothing done to Q_Acerto inside it can change the
  // value to be stored. The settlement's own field is used when the list is closed or empty.
  const Variant destino =
      Q_DevolucaoFinanceiraDefault->Active() && !Q_DevolucaoFinanceiraDefault->IsEmpty()
          ? Q_DevolucaoFinanceiraDefault->FieldByName("CODIGO")->AsVariant()
          : acerto->FieldByName("DEVOLUCAO_FINANCEIRA")->AsVariant();
  const std::string situacao = detalhe->situacao_acerto;
  // Covers the way out by exception: the status is forced to "A" inside the transaction, and the
  // screen must not keep that value after a failure.
  ScopeExit restaura([detalhe, situacao] { detalhe->situacao_acerto = situacao; });
  try {
    NaTransacao(*acerto->Database(), [&] {
      // The funds are undone before the line or the totals change, so that CalculaFundos later
      // starts from a settlement without their earlier amounts.
      DesfazFundos();
      detalhe->situacao_acerto = "A";
      // ApplyUpdates sends the cached line to the database and CommitUpdates empties the cache. It
      // does not commit the transaction, so a later step that fails still takes the line back.
      Q_Devolucao->ApplyUpdates();
      Q_Devolucao->CommitUpdates();
      detalhe->gerando_acerto = true;
      if (!acerto->Editing()) acerto->Edit();
      const bool pessoaFisica = NumeroCampo(acerto, "ACERTO_PESSOA_JURIDICA") == 0;
      // Gross and net move only for an individual (ACERTO_PESSOA_JURIDICA 0) whose company adds
      // returns to the entry note. With a gross of 20,000.00, a new line of 1,500.00 gives
      // 21,500.00, and deleting it brings -1,500.00 and 20,000.00 again. For a legal entity both
      // stay as they are.
      if (pessoaFisica && NumeroCampo(detalhe->Q_Parametros, "SOMA_DEVOLUCAO_NOTA_ENTRADA") == 1) {
        acerto->FieldByName("VALOR_BRUTO")
            ->SetValue(Variant(NumeroCampo(acerto, "VALOR_BRUTO") + Diferenca));
        acerto->FieldByName("VALOR_LIQUIDO")
            ->SetValue(Variant(NumeroCampo(acerto, "VALOR_LIQUIDO") + Diferenca));
      }
      // A deletion leaves the stored destination alone.
      if (!Excluindo) acerto->FieldByName("DEVOLUCAO_FINANCEIRA")->SetValue(destino);
      acerto->Post();
      acerto->CommitUpdates();
      // Reopening reads the lines as they now stand in the database, and the test below depends on
      // it: with two lines, deleting one regenerates the notes, while deleting the second leaves
      // none and removes the return note instead.
      Q_Devolucao->Close();
      Q_Devolucao->Open();
      if (!Q_Devolucao->IsEmpty())
        detalhe->GeraDevolucao();
      else
        detalhe->ExcluiNotaDevolucao();
      // A deletion for an individual also drops the abatements recorded on the payments.
      if (Excluindo && pessoaFisica)
        ExecutaSQL(kSqlLimpaAbatimento,
                   {{"id_acerto", acerto->FieldByName("ID_ACERTO")->AsVariant()}});
      AbreOcorrencias();
      // The real status must be back before the funds are computed, or they would be worked out
      // under the temporary "A".
      detalhe->situacao_acerto = situacao;
      CalculaFundos();
      if (!Excluindo)
        ExecutaSQL(kSqlRateioFunrural,
                   {{"p_id_acerto", acerto->FieldByName("ID_ACERTO")->AsVariant()}});
    });
  } catch (...) {
    // The transaction has failed, but the datasets still hold what was tried. The pending change
    // is dropped and the lines, settlement and payments are read again, so the screen matches the
    // database; the exception then goes on to the caller.
    Q_Devolucao->CancelUpdates();
    Q_Devolucao->Close();
    Q_Devolucao->Open();
    detalhe->id_acerto = NumeroCampo(acerto, "ID_ACERTO");
    detalhe->AtivaQueryAcerto();
    AbreFormaPagamento();
    if (!acerto->Editing() && !acerto->IsEmpty()) acerto->Edit();
    throw;
  }
  // As on the failure path, the payments are reopened and the settlement is left in edit mode.
  AbreFormaPagamento();
  if (!acerto->Editing()) acerto->Edit();
}

// The lookup sits above the grid because the financial destination belongs to the whole
// settlement, not to a line.
void TF_ItemFaturamentoDetalhe::MontaDevolucoes() {
  pnlDevolucaoFinanceira = Painel(this, "pnlDevolucaoFinanceira", TabSheet4, alTop);
  Rotulo(this, "lblFinanceiro", pnlDevolucaoFinanceira, "Financeiro");
  cmbDevolucaoFinanceiraDefault =
      make<TDBLookupComboBox>(this, "cmbDevolucaoFinanceiraDefault", pnlDevolucaoFinanceira);
  // Bound to the settlement's dataset, so a pick is a pending edit of Q_Acerto until
  // AplicaDevolucao posts it.
  cmbDevolucaoFinanceiraDefault->bind(F_FaturamentoDetalhe->DS_Acerto, "DEVOLUCAO_FINANCEIRA");
  cmbDevolucaoFinanceiraDefault->ListSource = DS_DevolucaoFinanceiraDefault;
  cmbDevolucaoFinanceiraDefault->KeyField = "CODIGO";
  cmbDevolucaoFinanceiraDefault->ListField = "DESCRICAO";
  DBGrid5 = make<TDBGrid>(this, "DBGrid5", TabSheet4);
  DBGrid5->SetDataSource(DsDevolucao);
  // The order fixes the indexes used by the handlers: 0 type, 1 species, 2 description, 3 unit, 4
  // quantity, 5 unit value, 6 total. Moving or adding a column means changing the numbers in
  // DBGrid5ColExit and PesquisaEspecieDevolucao too.
  for (auto [campo, titulo] :
       {std::pair{"DESCRICAO_TIPO", "Tipo"}, std::pair{"ID_ESPECIE_GADO", "Espécie"},
        std::pair{"DESCRICAO_ESPECIE", "Descrição"},
        std::pair{"DESCRICAO_UNIDADE_MEDIDA", "Un. Medida"}, std::pair{"QUANTIDADE", "Quantidade"},
        std::pair{"VALOR_UNITARIO", "Valor Un."}, std::pair{"VALOR_TOTAL", "Total"}})
    DBGrid5->AddColumn(campo)->Title.Caption = titulo;
  // The description is filled by ConfereEspecieDevolucao from the species code.
  DBGrid5->Columns(2)->ReadOnly = true;
  DBGrid5->Columns(1)->ButtonStyle = cbsEllipsis;
  DBGrid5->OnEditButtonClick = [this](TObject* s) { DBGrid5EditButtonClick(s); };
  DBGrid5->OnTitleClick = [this](TColumn* c) { CliqueTitulo(c); };
  DBGrid5->OnKeyDown = [this](TObject* s, Word& key, TShiftState sh) {
    DBGrid5KeyDown(s, key, sh);
  };
  // Leaving a cell checks and computes; leaving the grid posts the line.
  DBGrid5->OnColExit = [this](TObject* s) { DBGrid5ColExit(s); };
  DBGrid5->OnExit = [this](TObject* s) { DBGrid5Exit(s); };
  SpeedButton13 = Botao(this, "SpeedButton13", TabSheet4, "", "Inclui Devolução");
  SpeedButton13->OnClick = [this](TObject* s) { SpeedButton13Click(s); };
  SpeedButton15 = Botao(this, "SpeedButton15", TabSheet4, "", "Altera Devolução");
  SpeedButton15->SetVisible(false);
  SpeedButton14 = Botao(this, "SpeedButton14", TabSheet4, "", "Exclui Devolução");
  SpeedButton14->OnClick = [this](TObject* s) { SpeedButton14Click(s); };
}

// True means a return exists, the clerk has been told and the caller must stop. A closed or empty
// list is read again for the given settlement, so a line recorded since then is found. Rows
// already loaded are taken as they are, so they must belong to that settlement.
bool TF_ItemFaturamentoDetalhe::ExisteDevolucaoLancada(double id_acerto) {
  if (!Q_Devolucao->Active() || Q_Devolucao->IsEmpty()) {
    Q_Devolucao->Close();
    Q_Devolucao->ParamByName("ID_ACERTO").SetValue(Variant(id_acerto));
    Q_Devolucao->Open();
  }
  if (Q_Devolucao->IsEmpty()) return false;
  AvisoDevolucoes(
      "Atenção! Operação não permitida, existe devolução lançada neste acerto. \rPara continuar exclua a devolução!");
  return true;
}

// The query gives one row per standing note, each with the same settlement amount, so the first
// row is taken and not a sum: two notes on a settlement with 300.00 give 300.00. With no standing
// note the result is 0.
double TF_ItemFaturamentoDetalhe::ValorFunruralNotas(double id_acerto) {
  auto q = AbreQuery(kSqlValorFunruralNotas, {{"id_acerto", Variant(id_acerto)}});
  return q->IsEmpty() ? 0 : NumeroCampo(q.get(), "Valor_Funrural");
}

// Starts a line only if the settlement is unchanged since it was loaded, TituloBaixadoAcerto does
// not object and a producer note is listed. The remaining conditions are checked by
// Q_DevolucaoBeforeInsert, which Insert triggers.
void TF_ItemFaturamentoDetalhe::SpeedButton13Click(TObject*) {
  if (!SpeedButton13->Enabled()) return;
  TQuery* acerto = F_FaturamentoDetalhe->Q_Acerto;
  if (AcertoEncerrado()) return;
  if (F_FaturamentoDetalhe->TituloBaixadoAcerto(true, NumeroCampo(acerto, "ID_ACERTO"))) return;
  if (!Q_AcertoNotaFiscal->Active() || Q_AcertoNotaFiscal->IsEmpty())
    throw Exception(
        "Necessário informar a nota fiscal do produtor antes de informar a devolução !");
  // If the checks before the insert abort, the exception skips the two lines below and the focus
  // stays where it was.
  Q_Devolucao->Insert();
  DBGrid5->SetFocus();
  // Entry begins at the type, since leaving that column decides which others can be typed in.
  DBGrid5->SetSelectedIndex(0);
}

// Deletes the current line without asking. The same guards as for a new line come first, then
// Q_DevolucaoBeforeDelete may still refuse, and Q_DevolucaoAfterDelete does the regeneration.
void TF_ItemFaturamentoDetalhe::SpeedButton14Click(TObject*) {
  if (!SpeedButton14->Enabled()) return;
  TQuery* acerto = F_FaturamentoDetalhe->Q_Acerto;
  if (AcertoEncerrado()) return;
  if (F_FaturamentoDetalhe->TituloBaixadoAcerto(true, NumeroCampo(acerto, "ID_ACERTO"))) return;
  if (Q_Devolucao->IsEmpty()) return;
  Q_Devolucao->Delete();
  AbreFormaPagamento();
}

void TF_ItemFaturamentoDetalhe::Q_DevolucaoAfterOpen(TDataSet& ds) {
  ds.FieldByName("VALOR_UNITARIO")->DisplayFormat = "##,###,##0.00";
  ds.FieldByName("VALOR_TOTAL")->DisplayFormat = "##,###,##0.00";
  // The destination can be chosen only while there are no lines, since they share the one stored
  // in the settlement. The pointer is tested because the dataset and the lookup are created by
  // separate methods.
  if (cmbDevolucaoFinanceiraDefault) cmbDevolucaoFinanceiraDefault->ReadOnly = !ds.IsEmpty();
}

// Repeats the lock of Q_DevolucaoAfterOpen, as the list can gain or lose its rows without being
// reopened.
void TF_ItemFaturamentoDetalhe::Q_DevolucaoAfterScroll(TDataSet& ds) {
  if (cmbDevolucaoFinanceiraDefault) cmbDevolucaoFinanceiraDefault->ReadOnly = !ds.IsEmpty();
}

// An EAbort here stops the new row from being created. The checks go from company settings to the
// cattle owner's registration and then to the lots, and the first one that fails gives the
// message.
void TF_ItemFaturamentoDetalhe::Q_DevolucaoBeforeInsert(TDataSet&) {
  TF_FaturamentoDetalhe* detalhe = F_FaturamentoDetalhe;
  auto p = AbreQuery(kSqlParametrosDevolucao, {{"codigo_empresa", detalhe->Empresa()}});
  struct Exige {
    const char* campo;
    const char* mensagem;
  };
  // A company with no parameter row counts as lacking the first setting and gets its message.
  for (
      const Exige& e :
      {Exige{
           "categoria_devolucao_entrada",
           "Categoria Devolução NF Entrada não parametrizada! Verifique em parâmetros Compra Gado Aba Faturamento - Categoria."},
       Exige{
           "categoria_devolucao_saida",
           "Categoria Devolução NF Saída não parametrizada! Verifique em parâmetros Compra Gado Aba Faturamento - Categoria."},
       Exige{
           "natureza_dev_dentro_estado",
           "Natureza Operação Devolução Dentro Estado não parametrizada! Verifique em parâmetros Compra Gado Aba Faturamento - Natureza Operação."},
       Exige{
           "natureza_dev_fora_estado",
           "Natureza Operação Devolução Fora Estado não parametrizada! Verifique em parâmetros Compra Gado Aba Faturamento - Natureza Operação."}})
    if (p->IsEmpty() || Trim(p->FieldByName(e.campo)->AsString()).empty()) {
      AvisoDevolucoes(e.mensagem);
      throw EAbort();
    }
  // The owner on the entry screen must also exist as a customer.
  auto cliente = AbreQuery(
      kSqlCliente,
      {{"id_entidade",
        F_FaturamentoEntrada->MainTable->FieldByName("ID_ENTIDADE_PROPRIETARIO")->AsVariant()}});
  if (cliente->IsEmpty()) {
    AvisoDevolucoes(
        "O Pecuarista precisa ser configurado como Cliente, Verifique o Cadastro de Entidades!");
    throw EAbort();
  }
  AtivaQuery();
  if (Q_LotesAbatidos->IsEmpty()) {
    AvisoDevolucoes("Operação não Permitida!\rPara Prosseguir Inclua os Lotes neste Acerto.");
    throw EAbort();
  }
}

void TF_ItemFaturamentoDetalhe::Q_DevolucaoAfterInsert(TDataSet& ds) {
  TF_FaturamentoDetalhe* detalhe = F_FaturamentoDetalhe;
  // The key is drawn as soon as the row is created, so a line cancelled later leaves a gap in the
  // numbering.
  ds.FieldByName("ID_ACERTO_DEVOLUCAO")
      ->SetValue(Variant(ProximoSequencial("VORTA_PEC.SQ_ACERTO_DEVOLUCAO")));
  ds.FieldByName("ID_ACERTO")->SetValue(detalhe->Q_Acerto->FieldByName("ID_ACERTO")->AsVariant());
  // The type is set through its displayed text; TIPO itself is filled on posting.
  ds.FieldByName("DESCRICAO_TIPO")->SetValue(Variant("Unidade"));
  // Gives the unit's name at once, before the line has been written and reread. If the unit is not
  // found the cell stays blank for now.
  auto u = AbreQuery(
      kSqlUnidade,
      {{"codigo_unidade_medida",
        Variant(detalhe->Q_Parametros->FieldByName("UNIDADE_MEDIDA_NOTA_ENTRADA")->AsString())}});
  if (!u->IsEmpty())
    ds.FieldByName("DESCRICAO_UNIDADE_MEDIDA")->SetValue(u->FieldByName("descricao")->AsVariant());
}

// Checks and completes the line before AplicaDevolucao writes it. Some refusals only throw EAbort
// and keep the typed row open for correction; others call Cancel first and drop it. The order
// matters, because the type decides which values are checked or overwritten later.
void TF_ItemFaturamentoDetalhe::Q_DevolucaoBeforePost(TDataSet& ds) {
  TF_FaturamentoDetalhe* detalhe = F_FaturamentoDetalhe;
  TQuery* acerto = detalhe->Q_Acerto;
  const double id = NumeroCampo(acerto, "ID_ACERTO");
  const double pj = NumeroCampo(acerto, "ACERTO_PESSOA_JURIDICA");
  // A destination is required of a legal entity, and of an individual whose returns are added to
  // the entry note. An individual with that setting off may leave it blank.
  if ((pj == 1 ||
       (pj == 0 && NumeroCampo(detalhe->Q_Parametros, "SOMA_DEVOLUCAO_NOTA_ENTRADA") == 1)) &&
      acerto->FieldByName("DEVOLUCAO_FINANCEIRA")->IsNull()) {
    Application().MessageBox(
        "Atenção! É obrigatório informar o campo Financeiro. Por favor verifique!", "Atenção",
        MB_OK | MB_ICONERROR);
    throw EAbort();
  }
  // Any text but "Unidade", even a blank one, is treated as an amount.
  const bool porValor = ds.FieldByName("DESCRICAO_TIPO")->AsString() != "Unidade";
  ds.FieldByName("TIPO")->SetValue(Variant(porValor ? "V" : "C"));
  if (pj == 0 && porValor) {
    AvisoDevolucoes(
        "Atenção! Devolução do Tipo \"Valor\" só é permitida para Acerto de Pessoa Jurídica!");
    throw EAbort();
  }
  if (porValor) {
    // Zeroed so that an amount keeps no quantity or price typed before the type was changed.
    ds.FieldByName("QUANTIDADE")->SetValue(Variant(0));
    ds.FieldByName("VALOR_UNITARIO")->SetValue(Variant(0));
    // There is something to return only if the seller's notes exceed the gross plus the funrural.
    // Notes of 10,000.00 against 9,800.00 plus 200.00 are refused, as equality leaves nothing;
    // notes of 10,050.00 pass.
    if (detalhe->TotalNotasPessoaJuridica(id) <=
        NumeroCampo(acerto, "VALOR_BRUTO") + ValorFunruralNotas(id)) {
      AvisoDevolucoes("Atenção! Não existe valor para ser devolvido!");
      ds.Cancel();
      throw EAbort();
    }
  }
  // Reads the field anew on each call, with null as zero, so it sees the values set above.
  auto v = [&](const char* c) { return ValorOuZero(ds.FieldByName(c)->Value()); };
  // An untouched row is dropped without a message. DBGrid5ColExit opens such a row after each
  // complete line of heads, and leaving the grid posts it.
  if (v("ID_ESPECIE_GADO") == 0 && v("QUANTIDADE") == 0 && v("VALOR_UNITARIO") == 0 &&
      v("VALOR_TOTAL") == 0) {
    ds.Cancel();
    throw EAbort();
  }
  if (v("ID_ESPECIE_GADO") == 0) {
    AvisoDevolucoes("Espécie não informada!");
    throw EAbort();
  }
  auto nas = AbreQuery(kSqlEspecieNasNotas,
                       {{"Id_Ordem_Compra_Gado", detalhe->OrdemCompra()},
                        {"Id_Especie_Gado", ds.FieldByName("ID_ESPECIE_GADO")->AsVariant()}});
  if (nas->IsEmpty()) {
    AvisoDevolucoes("Atenção!\rEspécie não lançada no Recebimento de Gado. Verifique!");
    ds.Cancel();
    throw EAbort();
  }
  if (!porValor) {
    if (v("QUANTIDADE") <= 0) {
      AvisoDevolucoes("A Quantidade tem que ser maior que Zero");
      throw EAbort();
    }
    if (v("VALOR_UNITARIO") <= 0) {
      AvisoDevolucoes("O Valor Unitário tem que ser maior que Zero");
      throw EAbort();
    }
    // Recomputed here whatever the cell shows, so the stored total matches its factors: 10 heads
    // at 150.00 give 1,500.00.
    ds.FieldByName("VALOR_TOTAL")->SetValue(Variant(v("VALOR_UNITARIO") * v("QUANTIDADE")));
  }
  detalhe->AbreExibeNF();
  TQuery* nf = detalhe->Q_ExibeNF;
  // Writing a line regenerates the return notes, so it is refused if one of them can no longer be
  // replaced. Notes of a type other than "D" are skipped, and a blank status does not block. For
  // "A" and "P" the first letter is enough; "C" and "G" must match exactly.
  for (nf->First(); !nf->Eof(); nf->Next()) {
    if (nf->FieldByName("TIPO_NOTA")->AsString() != "D") continue;
    const std::string s = nf->FieldByName("SITUACAO")->AsString();
    const std::string nota = nf->FieldByName("NOTA")->AsString();
    std::string motivo;
    if (!s.empty() && (s[0] == 'A' || s[0] == 'P'))
      motivo = ") já foi impressa, portanto não pode ser alterada.";
    if (s == "C") motivo = ") está cancelada, portanto não pode ser alterada.";
    if (s == "G") motivo = ") está denegada, portanto não pode ser alterada.";
    if (!motivo.empty()) {
      AvisoDevolucoes("A NF de Devolução (" + nota + motivo);
      ds.Cancel();
      throw EAbort();
    }
  }
}

// Runs once the checks have passed and the row is in the cache. A null total counts as zero.
void TF_ItemFaturamentoDetalhe::Q_DevolucaoAfterPost(TDataSet& ds) {
  vValorDevolucao = ValorOuZero(ds.FieldByName("VALOR_TOTAL")->Value());
  AplicaDevolucao(vValorDevolucao, false);
}

// Applies the same test of the return notes as posting does. Nothing is cancelled on refusal,
// since the row is not being edited; EAbort alone keeps it.
void TF_ItemFaturamentoDetalhe::Q_DevolucaoBeforeDelete(TDataSet& ds) {
  TF_FaturamentoDetalhe* detalhe = F_FaturamentoDetalhe;
  detalhe->AbreExibeNF();
  TQuery* nf = detalhe->Q_ExibeNF;
  for (nf->First(); !nf->Eof(); nf->Next()) {
    if (nf->FieldByName("TIPO_NOTA")->AsString() != "D") continue;
    const std::string s = nf->FieldByName("SITUACAO")->AsString();
    const std::string nota = nf->FieldByName("NOTA")->AsString();
    std::string motivo;
    if (!s.empty() && (s[0] == 'A' || s[0] == 'P'))
      motivo = ") já foi impressa, portanto não pode ser excluída.";
    if (s == "C") motivo = ") está cancelada, portanto não pode ser excluída.";
    if (s == "G") motivo = ") está denegada, portanto não pode ser excluída.";
    if (!motivo.empty()) {
      AvisoDevolucoes("A NF de Devolução (" + nota + motivo);
      throw EAbort();
    }
  }
  // Kept in a member because the deleted row can no longer be read when Q_DevolucaoAfterDelete
  // needs its total.
  vValorDevolucao = ValorOuZero(ds.FieldByName("VALOR_TOTAL")->Value());
}

void TF_ItemFaturamentoDetalhe::Q_DevolucaoAfterDelete(TDataSet&) {
  // Negated, so the totals lose what the line had added: 1,500.00 is passed as -1,500.00.
  AplicaDevolucao(-vValorDevolucao, true);
}

void TF_ItemFaturamentoDetalhe::DBGrid5KeyDown(TObject*, Word& key, TShiftState) {
  // Same search as the ellipsis button of the species cell.
  if (key == VK_F3) PesquisaEspecieDevolucao();
}

void TF_ItemFaturamentoDetalhe::DBGrid5EditButtonClick(TObject*) { PesquisaEspecieDevolucao(); }

// Only the species column searches; a chosen species goes straight on to
// the quantity. Moving the column from code runs no column exit here, so
// the species chosen is checked and named as leaving its column would.
void TF_ItemFaturamentoDetalhe::PesquisaEspecieDevolucao() {
  if (!Q_Devolucao->Editing()) return;
  if (!DBGrid5->SelectedField() || DBGrid5->SelectedField()->FieldName() != "ID_ESPECIE_GADO")
    return;
  const Variant escolhido = F_PesquisaGlobal5->Open(kSqlPesquisaEspecie, 1, "", pgWordSearch, 1, 2);
  // Null means nothing was picked; the species already in the line stays.
  if (escolhido.IsNull()) return;
  Q_Devolucao->FieldByName("ID_ESPECIE_GADO")->SetValue(escolhido);
  // Must come before the move to the quantity: if the species is refused, EAbort leaves the clerk
  // on the species cell.
  ConfereEspecieDevolucao();
  DBGrid5->SetSelectedIndex(4);
}

// Checks the species code of the current line and fills in its description. Both refusals throw
// EAbort, so the callers' next steps do not run; the code itself is left for correction, and for
// an inactive species the description is cleared.
void TF_ItemFaturamentoDetalhe::ConfereEspecieDevolucao() {
  auto q = AbreQuery(
      kSqlEspecie, {{"ID_ESPECIE_GADO", Q_Devolucao->FieldByName("ID_ESPECIE_GADO")->AsVariant()}});
  if (q->IsEmpty()) {
    AvisoDevolucoes("Espécie não Cadastrada!");
    throw EAbort();
  }
  if (NumeroCampo(q.get(), "ATIVO") == 0) {
    MessageDlg("Atenção! Esta espécie " + q->FieldByName("DESCRICAO")->AsString() +
                   " está inativado no sistema!",
               mtInformation, {mbOK});
    Q_Devolucao->FieldByName("DESCRICAO_ESPECIE")->SetValue(Variant());
    throw EAbort();
  }
  Q_Devolucao->FieldByName("DESCRICAO_ESPECIE")->SetValue(q->FieldByName("DESCRICAO")->AsVariant());
}

// The type left decides which cells the clerk types: a line of heads takes
// species, quantity and unit value and works its total out; an amount takes
// its total alone. A line of heads whose unit value is left complete starts
// the next one.
void TF_ItemFaturamentoDetalhe::DBGrid5ColExit(TObject*) {
  if (!Q_Devolucao->Editing()) return;
  TQuery* acerto = F_FaturamentoDetalhe->Q_Acerto;
  const std::string campo =
      DBGrid5->SelectedField() ? DBGrid5->SelectedField()->FieldName() : std::string();
  const bool porValor = Q_Devolucao->FieldByName("DESCRICAO_TIPO")->AsString() == "Valor";
  auto coluna = [this](int i) { return DBGrid5->Columns(i); };
  if (campo == "DESCRICAO_TIPO") {
    if (NumeroCampo(acerto, "ACERTO_PESSOA_JURIDICA") == 0 && porValor) {
      AvisoDevolucoes(
          "Atenção! Devolução do Tipo \"Valor\" só é permitida para Acerto de Pessoa Jurídica!");
      // Back to the type column, so the clerk can choose another type.
      DBGrid5->SetSelectedIndex(0);
      throw EAbort();
    }
    coluna(3)->Visible = true;
    if (!porValor) {
      // The column locks belong to the grid, not to the row, so both branches set them in full
      // each time the type is left.
      for (int i : {1, 4, 5}) coluna(i)->ReadOnly = false;
      coluna(3)->ReadOnly = true;
      coluna(6)->ReadOnly = true;
      return;
    }
    for (int i : {1, 4, 5}) coluna(i)->ReadOnly = true;
    coluna(6)->ReadOnly = false;
    const double id = NumeroCampo(acerto, "ID_ACERTO");
    const double notas = F_FaturamentoDetalhe->TotalNotasPessoaJuridica(id);
    const double bruto = NumeroCampo(acerto, "VALOR_BRUTO");
    const double funrural = ValorFunruralNotas(id);
    // Same comparison as in Q_DevolucaoBeforePost, made early so that the clerk does not fill in
    // an amount that would be refused.
    if (bruto + funrural >= notas) {
      AvisoDevolucoes("Atenção! Não existe valor para ser devolvido!");
      Q_Devolucao->Cancel();
      return;
    }
    // Proposes what is still open. Notes of 12,000.00, a gross of 10,000.00, funrural of 150.00
    // and 500.00 already returned give 1,350.00. The total column is unlocked, so the clerk can
    // change it.
    Q_Devolucao->FieldByName("VALOR_TOTAL")
        ->SetValue(
            Variant(notas - bruto - funrural - F_FaturamentoDetalhe->ValorDevolucaoAcerto(id)));
  } else if (!porValor && (campo == "QUANTIDADE" || campo == "VALOR_UNITARIO")) {
    const double quantidade = NumeroCampo(Q_Devolucao, "QUANTIDADE");
    const double unitario = NumeroCampo(Q_Devolucao, "VALOR_UNITARIO");
    // Shown while typing; posting computes it again.
    Q_Devolucao->FieldByName("VALOR_TOTAL")->SetValue(Variant(quantidade * unitario));
    if (campo == "VALOR_UNITARIO" && NumeroCampo(Q_Devolucao, "ID_ESPECIE_GADO") != 0 &&
        quantidade != 0 && unitario != 0) {
      // As usual for datasets of this kind, Append first posts the pending line, so its checks and
      // the whole of AplicaDevolucao run before the next row opens.
      Q_Devolucao->Append();
      DBGrid5->SetSelectedIndex(0);
    }
  } else if (campo == "ID_ESPECIE_GADO" && !Q_Devolucao->FieldByName("ID_ESPECIE_GADO")->IsNull()) {
    ConfereEspecieDevolucao();
    DBGrid5->SetSelectedIndex(2);
  }
}

void TF_ItemFaturamentoDetalhe::DBGrid5Exit(TObject*) {
  // A line still being typed is not lost when the focus moves elsewhere; its checks run as in any
  // other post.
  if (Q_Devolucao->Editing()) Q_Devolucao->Post();
}

}  // namespace vorta
