// The settlement commands: add, change and delete (with their checks), a
// new settlement's defaults, the checks before a settlement is posted, the
// purchase order behind it, the bonus list, the advance parameters, the
// e-mail to the seller and the checks of closing the screen.
#include "edocs/lookups/U_SEFAZ.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTransacao.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraDetalheRelAdiantamento.h"
#include "livestock/settlement/RotinasAcerto.h"
#include "livestock/settlement/U_Bonus.h"
#include "livestock/settlement/U_FaturamentoDetalhe.h"
#include "livestock/settlement/U_FaturamentoDetalheDesconto.h"
#include "livestock/settlement/U_FaturamentoEntrada.h"
#include "livestock/settlement/U_FaturamentoEntradaAtalhos.h"
#include "livestock/settlement/U_ItemFaturamentoDetalhe.h"
#include "livestock/settlement/U_RFaturamentoEntrada.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// Reads the closing flag straight from the table, so ComandoAcerto can tell whether the row it
// holds in memory is still current.
const char* const kSqlEncerrado = R"sql(
SELECT /*PRG# 3321*/ encerrado FROM VORTA_PEC.ACERTO WHERE id_acerto = :id_acerto
)sql";

// Producer's notes whose ICMS base or value differ from their items'.
const char* const kSqlValidaICMSNFP = R"sql(
SELECT /*PRG# 3321*/ N.ID_NOTA_FISCAL_PRODUTOR
  FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR N
 WHERE N.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND (NVL(N.BASE_CALCULO_ICMS, 0) <>
          (SELECT NVL(SUM(I.BASE_CALCULO_ICMS), 0) FROM VORTA_PEC.ITEM_NOTA_FISCAL_PRODUTOR I
            WHERE I.ID_NOTA_FISCAL_PRODUTOR = N.ID_NOTA_FISCAL_PRODUTOR)
        OR NVL(N.VALOR_ICMS, 0) <>
          (SELECT NVL(SUM(I.VALOR_ICMS), 0) FROM VORTA_PEC.ITEM_NOTA_FISCAL_PRODUTOR I
            WHERE I.ID_NOTA_FISCAL_PRODUTOR = N.ID_NOTA_FISCAL_PRODUTOR))
)sql";

// The rural property's own CNPJ and its city's state come before those of the entity. The outer
// joins keep a property whose postal code or city is not found, but a seller with no PECUARISTA
// row yields nothing, and the CNPJ lookup is then skipped.
const char* const kSqlSituacaoCadastral = R"sql(
SELECT NVL(PR.CNPJ_PROPRIEDADE, P.CPF_CNPJ) CPF_CNPJ, NVL(CI.UF, P.UF) UF, P.TIPO_ENTIDADE
  FROM VORTA_VEN.ENTIDADE P
  JOIN VORTA_PEC.PECUARISTA PE ON PE.ID_ENTIDADE = P.ID_ENTIDADE
  JOIN VORTA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_ENTIDADE = P.ID_ENTIDADE
  LEFT JOIN VORTA_FIN.CEP CE ON CE.CEP = PR.CEP
  LEFT JOIN VORTA_FIN.CIDADE CI ON CI.CODIGO = CE.CODIGO_CIDADE
 WHERE PR.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL
   AND P.ID_ENTIDADE = :ID_PECUARISTA
)sql";

const char* const kSqlLotesAbatidos = R"sql(
select /*PRG# 3321*/ nvl(count(*),0) LotesAbatidos from VORTA_PEC.ACERTO_LOTE where id_acerto = :id_acerto
)sql";

// The settlement and what hangs on it and on its incoming note; one block,
// so one failure leaves all of it. Its note rows, returns and the link of
// its producer's notes go with it: left behind they would point at a
// settlement that is gone and keep those notes from a new settlement.
const char* const kSqlExcluiAcerto = R"sql(
BEGIN
  DELETE /*PRG# 3321*/ FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO WHERE ID_ACERTO = :ID_ACERTO;
  DELETE /*PRG# 3321*/ FROM VORTA_PEC.ACERTO WHERE ID_ACERTO = :ID_ACERTO;
  DELETE /*PRG# 3321*/ FROM VORTA_PEC.OCORRENCIA_ACERTO WHERE ID_ACERTO = :ID_ACERTO;
  DELETE /*PRG# 3321*/ FROM VORTA_PEC.ACERTO_NOTA_FISCAL WHERE ID_ACERTO = :ID_ACERTO;
  DELETE /*PRG# 3321*/ FROM VORTA_PEC.ACERTO_DEVOLUCAO WHERE ID_ACERTO = :ID_ACERTO;
  UPDATE /*PRG# 3321*/ VORTA_PEC.NOTA_FISCAL_PRODUTOR SET ID_ACERTO = NULL
   WHERE ID_ACERTO = :ID_ACERTO;
  DELETE /*PRG# 3321*/ FROM VORTA_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA;
  UPDATE /*PRG# 3321*/ VORTA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL
   WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA;
  DELETE /*PRG# 3321*/ FROM VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA;
  DELETE /*PRG# 3321*/ FROM VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA
   WHERE SEQUENCIAL_NOTA_ENTRADA = :COMPLEMENTO;
  DELETE /*PRG# 3321*/ FROM VORTA_PEC.ITEM_ESPECIE_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA;
  UPDATE /*PRG# 3321*/ VORTA_MAT.NOTA_ENTRADA SET NOTA_SAIDA = NULL
   WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA;
  VORTA_MAT.PKG_TRIBUTACAO_ENTRADA.DESFAZ_CALCULO_IRRF_CSLL(:NOTA);
  VORTA_MAT.PKG_TRIBUTACAO_ENTRADA.DESFAZ_CALCULO_IRRF_CSLL(:COMPLEMENTO);
  DELETE /*PRG# 3321*/ FROM VORTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA;
  DELETE /*PRG# 3321*/ FROM VORTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :COMPLEMENTO;
END;
)sql";

const char* const kSqlFornecedor = R"sql(
 select f.codigo_fornecedor from VORTA_VEN.ENTIDADE e, VORTA_MAT.FORNECEDOR f
  where f.id_entidade = e.id_entidade and e.codigo_entidade = :codigo_entidade
)sql";

// Only notes dated strictly after the given day count, so further notes on that same day do not
// block each other.
const char* const kSqlNotasPosteriores = R"sql(
SELECT /*PRG# 3321*/ COUNT(1) quantidade_notas FROM VORTA_MAT.NOTA_ENTRADA
 WHERE codigo_empresa = :codigo_empresa
   AND data_emissao > :data_emissao
   AND origem = 'F'
   AND situacao NOT IN ('C', 'R')
)sql";

// Counts the order's lots in situation C that no settlement has taken yet. Q_AcertoBeforePost uses
// the count both to decide whether to refuse and to choose the wording.
const char* const kSqlLotesFechadosSemAcerto = R"sql(
SELECT /*PRG# 3321*/ COUNT(*) quantidade_lotes FROM VORTA_PEC.LOTE_ABATE L
 WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND L.SITUACAO_LOTE = 'C'
   AND NOT EXISTS (SELECT 1 FROM VORTA_PEC.ACERTO_LOTE AL WHERE AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE)
)sql";

// A sum without grouping returns one row even when nothing matches, and NVL turns its null into 0,
// so the caller reads VALOR without testing for an empty result. The query of deducted advances
// below works the same way.
const char* const kSqlAdiantamentosOrdem = R"sql(
SELECT /*PRG# 3321*/ NVL(SUM(VALOR), 0) VALOR FROM VORTA_PEC.ADIANTAMENTO_COMPRA_GADO
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
)sql";

// An advance counts as deducted when it hangs on a note that ACERTO_NOTA_FISCAL ties to a
// settlement of the order. It covers all of the order's settlements, not just the current one.
const char* const kSqlAdiantamentosDeduzidos = R"sql(
SELECT /*PRG# 3321*/ NVL(SUM(AN.VALOR), 0) VALOR
  FROM VORTA_PEC.ACERTO A, VORTA_PEC.ACERTO_NOTA_FISCAL NF, VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA AN
 WHERE A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND NF.ID_ACERTO = A.ID_ACERTO
   AND AN.SEQUENCIAL_NOTA_ENTRADA = NF.SEQUENCIAL_NOTA_ENTRADA
)sql";

// Every settlement of the order, with all that hangs on it. The block is
// the screen's one write of closing: it commits with its own COMMIT.
const char* const kSqlExcluiAcertosOrdem = R"sql(
BEGIN
  FOR R IN (SELECT ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA FROM VORTA_PEC.ACERTO
             WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO) LOOP
    DELETE /*PRG# 3321*/ FROM VORTA_PEC.ACERTO_LOTE WHERE ID_ACERTO = R.ID_ACERTO;
    DELETE /*PRG# 3321*/ FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO WHERE ID_ACERTO = R.ID_ACERTO;
    DELETE /*PRG# 3321*/ FROM VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA
     WHERE SEQUENCIAL_NOTA_ENTRADA = R.SEQUENCIAL_NOTA_ENTRADA;
    DELETE /*PRG# 3321*/ FROM VORTA_PEC.ITEM_ESPECIE_NOTA
     WHERE SEQUENCIAL_NOTA_ENTRADA = R.SEQUENCIAL_NOTA_ENTRADA;
    UPDATE /*PRG# 3321*/ VORTA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL
     WHERE SEQUENCIAL_NOTA_ENTRADA = R.SEQUENCIAL_NOTA_ENTRADA
       AND SEQUENCIAL_TITULO_PAGAR IN (SELECT AD.SEQUENCIAL_TITULO_PAGAR
                                         FROM VORTA_PEC.ADIANTAMENTO_COMPRA_GADO AD
                                        WHERE AD.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
                                          AND AD.SEQUENCIAL_TITULO_PAGAR IS NOT NULL);
    DELETE /*PRG# 3321*/ FROM VORTA_MAT.VENCIMENTOS_NOTA
     WHERE SEQUENCIAL_NOTA_ENTRADA = R.SEQUENCIAL_NOTA_ENTRADA;
    DELETE /*PRG# 3321*/ FROM VORTA_FIN.TITULO_PAGAR
     WHERE SEQUENCIAL_NOTA_ENTRADA = R.SEQUENCIAL_NOTA_ENTRADA;
    DELETE /*PRG# 3321*/ FROM VORTA_PEC.ACERTO_NOTA_FISCAL WHERE ID_ACERTO = R.ID_ACERTO;
    DELETE /*PRG# 3321*/ FROM VORTA_PEC.OCORRENCIA_ACERTO WHERE ID_ACERTO = R.ID_ACERTO;
    DELETE /*PRG# 3321*/ FROM VORTA_PEC.ACERTO_DEVOLUCAO WHERE ID_ACERTO = R.ID_ACERTO;
    DELETE /*PRG# 3321*/ FROM VORTA_PEC.ACERTO WHERE ID_ACERTO = R.ID_ACERTO;
    DELETE /*PRG# 3321*/ FROM VORTA_MAT.NOTA_ENTRADA
     WHERE SEQUENCIAL_NOTA_ENTRADA = R.SEQUENCIAL_NOTA_ENTRADA;
  END LOOP;
  COMMIT;
END;
)sql";

std::string ValorComandos(double v) { return FormatFloat("#,###,##0.00", v); }

}  // namespace

void TF_FaturamentoDetalhe::ConsultaRegistro(TQuery* Query) {
  TCF_FaturamentoDetalhe::ConsultaRegistro(Query);
}

// Runs the checks common to add, change and delete, then hands the same Sender to
// ManutencaoAcerto, which does the work. The order matters: the row is brought up to date first,
// then category, payment means, ICMS, the seller's CNPJ, lots and transfer are checked, and each
// failed check leaves before anything is written. Change and delete do nothing when there is no
// settlement.
void TF_FaturamentoDetalhe::ComandoAcerto(TObject* Sender) {
  const bool novo = Sender == SpeedButton4;
  const bool exclui = Sender == SpeedButton6;
  if (!novo && Q_Acerto->IsEmpty()) return;
  if (!Q_Acerto->IsEmpty()) {
    // Another session may have closed or released this settlement since it was read. When the
    // stored flag differs from the one in memory, AtivaQueryAcerto runs with id_acerto naming this
    // settlement, before the checks below use the row.
    auto q =
        AbreQuery(kSqlEncerrado, {{"id_acerto", Q_Acerto->FieldByName("ID_ACERTO")->AsVariant()}});
    if (!q->IsEmpty() &&
        ValorOuZero(q->FieldByName("encerrado")->Value()) != NumeroCampo(Q_Acerto, "ENCERRADO")) {
      id_acerto = NumeroCampo(Q_Acerto, "ID_ACERTO");
      AtivaQueryAcerto();
    }
  }
  const double categoriaAcerto =
      Q_Acerto->IsEmpty() ? 0 : NumeroCampo(Q_Acerto, "SEQUENCIAL_CATEGORIA_ENTRADA");
  // The category may come from the screen or from the settlement itself; the command is refused
  // only when both are 0. An empty dataset counts as 0, so the order's first settlement needs one
  // typed.
  if (CategoriaEntrada() == 0 && categoriaAcerto == 0) {
    Application().MessageBox("Atenção! Informe a Categoria de Entrada!", "Atenção",
                             MB_OK | MB_ICONWARNING);
    edtCategoriaEntrada->SetFocus();
    return;
  }
  if (!CategoriaEntradaValida()) {
    if (edtCategoriaEntrada->CanFocus()) edtCategoriaEntrada->SetFocus();
    return;
  }
  if (!ValidaCodFormaPgtoSefaz(Q_CodSEFAZ->FieldByName("COD_SEFAZ")->AsString(),
                               dbeDescricaoMeioPagamento->Text())) {
    if (dbeDescricaoMeioPagamento->CanFocus()) dbeDescricaoMeioPagamento->SetFocus();
    return;
  }
  // The comparison is made for the whole order, so one producer's note that disagrees with its
  // items stops the command, whichever settlement is current. Ticking the third-party note box
  // skips it.
  if (!CheckBox1->Checked()) {
    auto q = AbreQuery(kSqlValidaICMSNFP, {{"ID_ORDEM_COMPRA_GADO", OrdemCompra()}});
    if (!q->IsEmpty())
      throw Exception(
          "Atenção! Essa Ordem de Compra possui Notas do Produtor com divergência de valor na Base e Valor de ICMS! A soma dos valores dos itens não conferem com a nota! Por favor, verifique!");
  }
  TDataSet* oc = F_FaturamentoEntrada->MainTable;
  if (novo) {
    auto q =
        AbreQuery(kSqlSituacaoCadastral,
                  {{"ID_PROPRIEDADE_RURAL", oc->FieldByName("ID_PROPRIEDADE_RURAL")->AsVariant()},
                   {"ID_PECUARISTA", oc->FieldByName("ID_PECUARISTA")->AsVariant()}});
    // Only a new settlement for an entity of type J is looked up. Answers 1 and -1 both end the
    // command, the first for an inactive CNPJ and the second for a lookup that could not be made;
    // other answers let it go on. The lookup form is freed on each way out by the scope guard.
    if (!q->IsEmpty() && q->FieldByName("TIPO_ENTIDADE")->AsString() == "J") {
      auto* sefaz = make<TF_SEFAZ>(&Application(), "F_SEFAZ");
      ScopeExit libera([sefaz] { sefaz->Free(); });
      const int resposta =
          sefaz->ConsultaCNPJ(ValorOuZero(Empresa()), q->FieldByName("CPF_CNPJ")->AsString(),
                              q->FieldByName("UF")->AsString());
      if (resposta == 1) {
        MessageDlg(
            "ATENÇÃO! O CNPJ do Pecuarista não está ativo. Por favor, verifique e tente novamente.",
            mtWarning, {mbOK});
        return;
      }
      if (resposta == -1) {
        MessageDlg(
            "ATENÇÃO! Não foi possível verificar o status do CNPJ. Algum problema de conexão ocorreu. Por favor, tente novamente mais tarde.",
            mtWarning, {mbOK});
        return;
      }
    }
  }
  if (Sender == SpeedButton5)
    CheckBox1->SetChecked(NumeroCampo(Q_Acerto, "ACERTO_PESSOA_JURIDICA") == 1);
  if (exclui) {
    // Counts the lots anew on each call, because the number is needed twice: before the item
    // screen opens and again after it closes.
    auto lotes = [this] {
      auto q = AbreQuery(kSqlLotesAbatidos,
                         {{"id_acerto", Q_Acerto->FieldByName("ID_ACERTO")->AsVariant()}});
      return ValorOuZero(q->FieldByName("LotesAbatidos")->Value());
    };
    // A settlement with lots is not deleted at once. The change screen opens so that the user can
    // take the lots off, and the deletion resumes afterwards only if the same settlement is found
    // again and its count has dropped to 0. With 3 lots and 2 removed, the command ends there.
    if (lotes() > 0) {
      Application().MessageBox(
          "Atenção!\rAntes de Excluir este Acerto é necessário excluir os Lotes Abatidos relacionados a este Acerto.",
          "Atenção", MB_OK | MB_ICONWARNING);
      // The key is copied before the item screen opens, since the current row may be a different
      // one when it closes.
      const Variant alvo = Q_Acerto->FieldByName("ID_ACERTO")->AsVariant();
      ManutencaoAcerto(SpeedButton5);
      // Leaving the item screen without lots deletes the settlement there:
      // what is current now may be another settlement of the order.
      if (Q_Acerto->IsEmpty() || !Q_Acerto->Locate("ID_ACERTO", alvo) || lotes() > 0) return;
    }
  }
  // Applies to add, change and delete alike. The question defaults to No, and both the transfer
  // species and the transfer commitment must be set in the purchase parameters before the command
  // goes on.
  if (NumeroCampo(oc, "COMPRA_TRANSFERENCIA") == 1) {
    if (Application().MessageBox(
            "Esta Ordem de Compra está marcada como Transferência. Confirma esta Operação?",
            "Atenção", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
      return;
    const double especie = NumeroCampo(Q_Parametros, "ESPECIE_TRANSFERENCIA");
    if (especie == 0)
      throw Exception(
          "ATENÇÃO: Informar a Espécie Transferência no cadastro de Parâmetro Compra "
          "de Gado, na aba geral ");
    const double empenho = NumeroCampo(Q_Parametros, "EMPENHO_TRANSFERENCIA");
    if (!ValidaEmpenhoTransferencia(empenho)) return;
    if (empenho == 0)
      throw Exception(
          "ATENÇÃO: Informar o Empenho Transferência no cadastro de Parâmetro Compra "
          "de Gado, na aba geral ");
  }
  ManutencaoAcerto(Sender);
  // The bonus list is offered only while the order has no settlement, so the button is set again
  // after each command; a hidden button stays disabled.
  B_Bonus->SetEnabled(B_Bonus->Visible() && Q_Acerto->IsEmpty());
  HabilitaBotoes();
}

// Carries out the command chosen by Sender. A sender other than the add and change buttons is
// taken as a delete, so a new caller must pass one of the expected buttons.
void TF_FaturamentoDetalhe::ManutencaoAcerto(TObject* Sender) {
  // The guard runs on each way out, including the early return below and an exception from the
  // item screen, so the buttons and the notes are brought up to date after a failed command too.
  ScopeExit depois([this] {
    HabilitaBotoes();
    AbreExibeNF();
  });
  Q_Entidade->Close();
  Q_Entidade->ParamByName("ID_ENTIDADE")
      .SetValue(
          F_FaturamentoEntrada->MainTable->FieldByName("ID_ENTIDADE_PROPRIETARIO")->AsVariant());
  Q_Entidade->ParamByName("CODIGO_TIPO_ENTIDADE").SetValue(Variant(3));
  Q_Entidade->Open();
  if (Sender == SpeedButton4) {
    // Only an add depends on this query having a row; changing or deleting an existing settlement
    // goes on without one.
    if (Q_Entidade->IsEmpty()) {
      MessageDlg("É necessário cadastrar o Pecuarista como Fornecedor! ", mtInformation, {mbOK});
      return;
    }
    // The mode has to be set before the item screen opens, because the save made there triggers
    // Q_AcertoBeforePost, which reads it.
    situacao_acerto = "N";
    F_ItemFaturamentoDetalhe->NovoRegistro(Q_Acerto);
  } else if (Sender == SpeedButton5) {
    situacao_acerto = "A";
    if (nota_entrada == 0) nota_entrada = NumeroCampo(Q_Acerto, "SEQUENCIAL_NOTA_ENTRADA");
    F_ItemFaturamentoDetalhe->AlteraRegistro(Q_Acerto);
  } else {
    ExcluiAcertoAtual();
  }
}

// Deletes the current settlement with its notes, refusing one whose ENCERRADO is not 0. The keys
// of the incoming and complementary notes are taken from the row first, since the SQL block needs
// them as parameters and the row does not survive it.
void TF_FaturamentoDetalhe::ExcluiAcertoAtual() {
  if (NumeroCampo(Q_Acerto, "ENCERRADO") != 0) {
    MessageDlg("Exclusão não permitida! Nota já impressa!", mtInformation, {mbOK});
    return;
  }
  nota_entrada = NumeroCampo(Q_Acerto, "SEQUENCIAL_NOTA_ENTRADA");
  nota_entrada_complemento = NumeroCampo(Q_Acerto, "SEQUENCIAL_NOTA_COMPLEMENTO");
  try {
    // The block runs in a transaction on Q_Acerto's own database. If it fails, the error goes on
    // to the caller with a prefix and the lines after the handler are not reached, so id_acerto
    // keeps its value.
    NaTransacao(*Q_Acerto->Database(), [&] {
      ExecutaSQL(kSqlExcluiAcerto, {{"ID_ACERTO", Q_Acerto->FieldByName("ID_ACERTO")->AsVariant()},
                                    {"NOTA", Variant(nota_entrada)},
                                    {"COMPLEMENTO", Variant(nota_entrada_complemento)}});
    });
  } catch (const Exception& e) {
    throw Exception("Erro ao excluir o acerto \r" + std::string(e.what()));
  }
  // The key is cleared before the dataset is read again, as it names a settlement that no longer
  // exists.
  id_acerto = 0;
  AtivaQueryAcerto();
}

// Fills a new settlement from the order selected in the settlement list and from what is typed on
// this screen. The key is assigned here, before the first post, so it is known while the record is
// still being edited.
void TF_FaturamentoDetalhe::Q_AcertoNewRecord(TDataSet& ds) {
  TDataSet* oc = F_FaturamentoEntrada->MainTable;
  ds.FieldByName("ID_ACERTO")->SetValue(Variant(ProximoSequencial("VORTA_PEC.SQ_ACERTO")));
  ds.FieldByName("ID_ORDEM_COMPRA_GADO")->SetValue(OrdemCompra());
  TDateTime emissao{}, entrada{};
  // Text that is not a date falls back to the server's day for the issue date, and to the issue
  // date for the entry date. With an issue date typed and the entry date blank, both fields get
  // the typed date.
  if (!TryStrToDate(Trim(cxDateEdit1->Text()), emissao)) emissao = DateOf(DataHoraServidor());
  if (!TryStrToDate(Trim(cxDateEdit2->Text()), entrada)) entrada = emissao;
  ds.FieldByName("DATA")->SetValue(Variant(emissao));
  ds.FieldByName("DATA_ENTRADA")->SetValue(Variant(entrada));
  ds.FieldByName("USUARIO")->SetValue(Variant(UsuarioAtual()));
  ds.FieldByName("SITUACAO_ACERTO")->SetValue(Variant("C"));
  // Amounts and flags start at 0 rather than null. ENCERRADO matters most here: 0 is the value at
  // which ExcluiAcertoAtual allows a deletion.
  for (const char* c :
       {"VALOR_BRUTO", "ICMS_ORIGEM", "ALIQUOTA_FUNRURAL", "ALIQUOTA_FUNDEPEC",
        "VALOR_ADIANTAMENTO", "VALOR_LIQUIDO", "VALOR_DESPESAS", "ADIANTAMENTO_COMPRA",
        "SUBTOTALIZA", "VALOR_INCENTIVO", "ENCERRADO", "CANCELADO"})
    ds.FieldByName(c)->SetValue(Variant(0));
  // With no material parameters row the mode is OC. This is only a first proposal, as
  // Q_AcertoBeforePost may still replace it.
  ds.FieldByName("DEVOLUCAO_FINANCEIRA")
      ->SetValue(F_FaturamentoEntrada->Q_ParametrosMateriais->IsEmpty()
                     ? Variant("OC")
                     : F_FaturamentoEntrada->Q_ParametrosMateriais
                           ->FieldByName("DEVOLUCAO_FINANCEIRA_DEFAULT")
                           ->AsVariant());
  ds.FieldByName("ACERTO_PESSOA_JURIDICA")->SetValue(Variant(CheckBox1->Checked() ? 1 : 0));
  ds.FieldByName("ID_PROPRIEDADE_RURAL")
      ->SetValue(oc->FieldByName("ID_PROPRIEDADE_RURAL")->AsVariant());
  // Names with accents and spaces are column names of the settlement list's dataset. They are
  // looked up as text, so a rename there shows up only at run time.
  ds.FieldByName("CODIGO_ENTIDADE")->SetValue(oc->FieldByName("Código Pecuarista")->AsVariant());
  ds.FieldByName("PROPRIETARIO")->SetValue(oc->FieldByName("Pecuarista")->AsVariant());
  ds.FieldByName("DESCRICAO")->SetValue(oc->FieldByName("Propriedade Rural")->AsVariant());
  ds.FieldByName("CODIGO_INDICE")->SetValue(oc->FieldByName("CODIGO_INDICE")->AsVariant());
  ds.FieldByName("SEQ_CATEGORIA_ENTRADA_ACERTO")->SetValue(Variant(CategoriaEntrada()));
  ds.FieldByName("DEVOLUCAO")->SetValue(Variant(1));
  ds.FieldByName("TOTAL_PRECO_OC")->SetValue(Variant(0));
}

// Last checks and derived fields before a settlement is written, for inserts and edits alike. Each
// refusal is an exception, which keeps the post from happening; fields set before it keep their
// new values in the edit buffer.
void TF_FaturamentoDetalhe::Q_AcertoBeforePost(TDataSet& ds) {
  if (ds.State() == dsInsert) {
    // The supplier code is looked up only on insert, so later edits keep the code first stored. An
    // entity that is not a supplier leaves the field as it was.
    auto q = AbreQuery(kSqlFornecedor,
                       {{"codigo_entidade", ds.FieldByName("CODIGO_ENTIDADE")->AsVariant()}});
    if (!q->IsEmpty())
      ds.FieldByName("CODIGO_FORNECEDOR")
          ->SetValue(q->FieldByName("codigo_fornecedor")->AsVariant());
  }
  // Both commitment settings are demanded on every post, whichever way this settlement is paid.
  if (ValorConfiguracao("EMPENHO_A_VISTA").IsNull())
    throw Exception(
        "Por favor parametrize no vorta.config_vorta o campo EMPENHO_A_VISTA! Processo interrompido.");
  if (ValorConfiguracao("EMPENHO_A_PRAZO").IsNull())
    throw Exception(
        "Por favor parametrize no vorta.config_vorta o campo EMPENHO_A_PRAZO! Processo interrompido.");
  // The call is asked to alert the user itself, so EAbort only has to stop the post without a
  // second message.
  if (TituloBaixadoAcerto(true, NumeroCampo(Q_Acerto, "ID_ACERTO"))) throw EAbort();
  if (NumeroCampo(Q_Acerto, "ACERTO_PESSOA_JURIDICA") == 1)
    F_ItemFaturamentoDetalhe->CopiaNotaPessoaJuridica();
  // With a legal-person settlement, or with the parameter that adds returns to the incoming note,
  // a chosen mode is kept and only a null one takes the default. Otherwise the mode is forced to
  // SD, overwriting even the proposal made for the new record.
  if (NumeroCampo(Q_Acerto, "ACERTO_PESSOA_JURIDICA") != 0 ||
      NumeroCampo(Q_Parametros, "SOMA_DEVOLUCAO_NOTA_ENTRADA") != 0) {
    if (ds.FieldByName("DEVOLUCAO_FINANCEIRA")->IsNull())
      ds.FieldByName("DEVOLUCAO_FINANCEIRA")
          ->SetValue(F_FaturamentoEntrada->Q_ParametrosMateriais
                         ->FieldByName("DEVOLUCAO_FINANCEIRA_DEFAULT")
                         ->AsVariant());
  } else {
    ds.FieldByName("DEVOLUCAO_FINANCEIRA")->SetValue(Variant("SD"));
  }
  if (situacao_acerto == "A" && nota_entrada == 0)
    nota_entrada = NumeroCampo(Q_Acerto, "SEQUENCIAL_NOTA_ENTRADA");

  TDateTime emissao{};
  const bool dataValida = TryStrToDate(Trim(cxDateEdit1->Text()), emissao);
  // The query for later notes runs only for a valid issue date other than the server's today, and
  // not for a legal-person settlement. An issue date of yesterday is therefore refused as soon as
  // the company has a counted note issued today.
  if (dataValida && DateOf(emissao) != DateOf(DataHoraServidor()) &&
      NumeroCampo(Q_Acerto, "ACERTO_PESSOA_JURIDICA") == 0) {
    auto q = AbreQuery(kSqlNotasPosteriores,
                       {{"codigo_empresa", Empresa()}, {"data_emissao", Variant(DateOf(emissao))}});
    if (NumeroCampo(q.get(), "quantidade_notas") > 0)
      throw Exception(
          "Data de Faturamento não permitida!  Já existem notas emitidas com data superior a " +
          DateToStr(emissao) + "!");
  }

  // An example of the test below: gross 1000.00, expenses 50.00 and advance 960.00 give 100000 -
  // (5000 + 96000) = -1000 cents, so with no positive net value the settlement goes on to the lot
  // count. An advance of 950.00 gives 0 and passes.
  const double liquido = NumeroCampo(Q_Acerto, "VALOR_LIQUIDO");
  const double adiant = NumeroCampo(Q_Acerto, "VALOR_ADIANTAMENTO");
  const double bruto = NumeroCampo(Q_Acerto, "VALOR_BRUTO");
  const double despesas = NumeroCampo(Q_Acerto, "VALOR_DESPESAS");
  // In cents: an advance and expenses that take exactly the gross value
  // leave nothing, not a sliver below zero.
  if (Centavos(liquido) <= 0 && Centavos(adiant) > 0 &&
      Centavos(bruto) - (Centavos(despesas) + Centavos(adiant)) < 0) {
    auto q = AbreQuery(kSqlLotesFechadosSemAcerto, {{"ID_ORDEM_COMPRA_GADO", OrdemCompra()}});
    const double lotes = NumeroCampo(q.get(), "quantidade_lotes");
    // The post is refused only while the order still has a closed lot without a settlement. With
    // none left it goes ahead with these same amounts.
    if (lotes >= 1) {
      // The ending starts with the parenthesis that both messages below leave open. With two or
      // more lots waiting it adds the hint to deduct the advance when the next ones are included.
      const std::string fim =
          lotes == 1 ? ")!"
                     : ")! Tente deduzir o Adiantamento somente na inclusão dos próximos lotes "
                       "desta Ordem de Compra! ";
      if (despesas != 0)
        throw Exception("Operação não permitida! O Valor do Adiantamento (" +
                        ValorComandos(adiant) + ") mais o Valor das Despesas (" +
                        ValorComandos(despesas) + ") é maior que o Valor Bruto do Acerto (" +
                        ValorComandos(bruto) + fim);
      throw Exception("Operação não permitida! O Valor do Adiantamento (" + ValorComandos(adiant) +
                      ") é maior que o Valor Bruto do Acerto (" + ValorComandos(bruto) + fim);
    }
  }
}

void TF_FaturamentoDetalhe::Q_AcertoBeforeDelete(TDataSet&) {
  // A before-delete handler can stop the deletion only by throwing.
  if (TituloBaixadoAcerto(true, NumeroCampo(Q_Acerto, "ID_ACERTO"))) throw EAbort();
}

void TF_FaturamentoDetalhe::Q_AcertoAfterDelete(TDataSet&) {
  gerando_acerto = false;
  B_Bonus->SetEnabled(B_Bonus->Visible() && Q_Acerto->IsEmpty());
}

// Opens the current order for change on the purchase order screen without showing its list. The
// company and parameter datasets are opened by hand first, then the main query is narrowed to this
// one order, and finally the change button is clicked from code.
void TF_FaturamentoDetalhe::B_GravaDetalhesClick(TObject*) {
  TDataSet* oc = F_FaturamentoEntrada->MainTable;
  auto* ordens = make<TF_OrdemCompra>(this, "F_OrdemCompra");
  ScopeExit libera([ordens] { ordens->Free(); });
  ordens->Q_Empresa->Close();
  ordens->Q_Empresa->Open();
  ordens->Q_Empresa->Locate("CODIGO_EMPRESA", Empresa());
  ordens->Q_Parametros->Close();
  ordens->Q_Parametros->ParamByName("CODIGO_EMPRESA").SetValue(Empresa());
  ordens->Q_Parametros->Open();
  ordens->Q_Parametro_Compra->Close();
  ordens->Q_Parametro_Compra->ParamByName("CODIGO_EMPRESA").SetValue(Empresa());
  ordens->Q_Parametro_Compra->Open();
  TQuery* m = ordens->MainTable;
  m->Close();
  m->ParamByName("EMPRESA").SetValue(Empresa());
  m->ParamByName("ID_LINHA_PRODUCAO").SetValue(oc->FieldByName("ID_LINHA_PRODUCAO")->AsVariant());
  // The query's other filters are given 0, and the remaining situations an empty text, so that
  // each parameter has a value before Open and none keeps one from elsewhere.
  for (const char* p : {"ASSESSOR", "PROPRIETARIO_NOTA", "PROPRIETARIO", "ID_ESPECIE_GADO",
                        "ORDEM_COMPRA", "ABATE", "FECHAMENTO", "EMISSAO"})
    m->ParamByName(p).SetAsFloat(0);
  m->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(OrdemCompra());
  const TDateTime hoje = DateOf(DataHoraServidor());
  m->ParamByName("DATA_INICIO").SetValue(Variant(hoje));
  m->ParamByName("DATA_FIM").SetValue(Variant(hoje));
  m->ParamByName("SITUACAO1").SetAsString("RE");
  for (const char* p : {"SITUACAO2", "SITUACAO3", "SITUACAO4", "SITUACAO5", "SITUACAO6"})
    m->ParamByName(p).SetAsString("");
  m->Open();
  // Has to be set before the click, whose handler runs at once. The form is freed when this method
  // ends, so nothing may keep a pointer to it.
  ordens->form = "F";
  ordens->B_Altera->Click();
}

void TF_FaturamentoDetalhe::SpeedButton8Click(TObject*) {
  validaDocumentos();
  auto* documentos = make<TF_RFaturamentoEntrada>(&Application(), "F_RFaturamentoEntrada");
  ScopeExit libera([documentos] { documentos->Free(); });
  documentos->ShowModal();
  // The notes are read again once the documents screen closes, so the grid does not go on showing
  // their earlier state.
  AbreExibeNF();
}

void TF_FaturamentoDetalhe::btnEnviaEmailPecuaristaClick(TObject*) {
  // The handler tests the button itself, so a call from code does nothing while the button is
  // disabled.
  if (!btnEnviaEmailPecuarista->Enabled()) return;
  auto* relatorio =
      make<TF_OrdemCompraDetalheRelAdiantamento>(this, "F_OrdemCompraDetalheRelAdiantamento");
  ScopeExit libera([relatorio] { relatorio->Free(); });
  // The advance report screen is reused here. Its advance values are zeroed and its print, preview
  // and advance controls hidden before it is shown.
  relatorio->vVALOR_ADIANTAMENTO = 0;
  relatorio->vINFORMA_ADTO = 0;
  relatorio->vIMPRIME_RECIBO_UNICO = 0;
  relatorio->vORDEM_COMPRA = ValorOuZero(OrdemCompra());
  relatorio->VCOD_EMPRESA = ValorOuZero(Empresa());
  relatorio->B_Imprime->SetVisible(false);
  relatorio->B_Visualiza->SetVisible(false);
  relatorio->ckbInformaValorAdiantamento->SetVisible(false);
  relatorio->edtValorAdiantamento->SetVisible(false);
  relatorio->chkRomaneioDoAbate->Top = 100;
  relatorio->chkRomaneioDoAbate->Left = 94;
  relatorio->ShowModal();
}

void TF_FaturamentoDetalhe::B_BonusClick(TObject*) {
  Q_Funcionario->Close();
  Q_Funcionario->ParamByName("USERNAME").SetAsString(UsuarioAtual());
  Q_Funcionario->Open();
  // The permission is read from the database on each click. A user without an employee row is
  // refused just like one whose flag is not 1.
  if (Q_Funcionario->IsEmpty() || NumeroCampo(Q_Funcionario, "ALTERAR_PROGRAMA_BONUS") != 1)
    throw Exception("Funcionário sem permissão para esta Operação!");
  auto* bonus = make<TF_Bonus>(this, "F_Bonus");
  ScopeExit libera([bonus] { bonus->Free(); });
  bonus->ShowModal();
}

void TF_FaturamentoDetalhe::Parametros1Click(TObject*) {
  auto* desconto = make<TF_FaturamentoDetalheDesconto>(this, "F_FaturamentoDetalheDesconto");
  ScopeExit libera([desconto] { desconto->Free(); });
  desconto->ShowModal();
}

void TF_FaturamentoDetalhe::Atalhos1Click(TObject*) {
  if (!ConfirmaSupervisorAcerto(this, "LIBERAR_ACERTO", "Atalhos do Faturamento de Entrada"))
    return;
  // All four options are switched off before the dialog opens. This form is a shared instance,
  // neither created nor freed here, so settings from an earlier use could otherwise remain.
  F_FaturamentoEntradaAtalhos->Habilita(false, false, false, false);
  F_FaturamentoEntradaAtalhos->ShowModal();
}

void TF_FaturamentoDetalhe::FormCloseQuery(TObject*, bool& CanClose) {
  // The second check does not run when the first refuses. The first may also delete the order's
  // settlements, and it then still answers false, so the screen stays open.
  CanClose = VerificaAdiantamentoAcerto() && VerificarAcertoPessoaJuridica();
}

// Lets the screen close unless the order has advances, the current settlement has a gross value,
// nothing was deducted and the parameter makes the deduction compulsory. A deduction of any amount
// is enough: 1.00 out of 500.00 passes.
bool TF_FaturamentoDetalhe::VerificaAdiantamentoAcerto() {
  auto ordem = AbreQuery(kSqlAdiantamentosOrdem, {{"ID_ORDEM_COMPRA_GADO", OrdemCompra()}});
  if (NumeroCampo(ordem.get(), "VALOR") <= 0) return true;
  if (Q_Acerto->IsEmpty() || NumeroCampo(Q_Acerto, "VALOR_BRUTO") <= 0) return true;
  auto deduzidos = AbreQuery(kSqlAdiantamentosDeduzidos, {{"ID_ORDEM_COMPRA_GADO", OrdemCompra()}});
  if (NumeroCampo(deduzidos.get(), "VALOR") > 0) return true;
  if (NumeroCampo(Q_Parametros, "OBRIGATORIO_DESC_ADIANTAMENTO") != 1) return true;
  // Yes removes the order's settlements and No keeps them, but both answers hold the screen open.
  // After a Yes, the next attempt to close can pass at the test for an empty Q_Acerto.
  if (Application().MessageBox(
          "ATENÇÃO: Esta Ordem de Compra possui Adiantamento e o(s) Acerto(s) não possui(em). Deseja Cancelar?",
          "Atenção", MB_YESNO | MB_ICONWARNING) == IDYES)
    ExcluiAcerto();
  AtivaQueryAcerto();
  return false;
}

// Removes every settlement of the order, not just the current one. Called inside a transaction,
// the block's COMMIT would also commit the caller's pending writes, so nothing done before it
// could be rolled back.
void TF_FaturamentoDetalhe::ExcluiAcerto() {
  ExecutaSQL(kSqlExcluiAcertosOrdem, {{"ID_ORDEM_COMPRA_GADO", OrdemCompra()}});
  id_acerto = 0;
}

void TF_FaturamentoDetalhe::FormClose(TObject* Sender, TCloseAction& Action) {
  // The chosen advances are dropped here and not in FormCloseQuery, so a refused close leaves the
  // user's choice intact.
  LimpaAdiantamentosEscolhidos();
  TCF_FaturamentoDetalhe::FormClose(Sender, Action);
}

}  // namespace vorta
