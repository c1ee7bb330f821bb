// Opening an item on the earlier item form: what the note's situation, its
// category and the company's country leave editable and visible, the values
// the edits compare against, and the lower pages; also changing the lower
// page, which saves a new item first so that its batches can refer to it.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoNumero.h"
#include "incoming_earlier/U_Nota_Entrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item/Tributos.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"

namespace vorta {

namespace {

using tributos_item::Habilita;

// Keyed by CODIGO_MATERIAL and read only while an item is being edited; FormShow opens the DBMemo1
// edit when the answer is "S".
constexpr const char* kSqlTipoMaterial = R"sql(
SELECT /*PRG #1757*/ TIPO_MATERIAL FROM VORTA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL
)sql";

constexpr const char* kSqlNumeroParcelaCiapItem = R"sql(
SELECT /*PRG #1757*/ NUMERO_PARCELA_CIAP_BEM FROM VORTA_MAT.ITEM_ENTRADA WHERE sequencial_item_entrada = :sequencial_item_entrada
)sql";

// Purchase orders delivered by the note, or return bulletins of it: the
// note then moves quantities even when its category moves no stock.
constexpr const char* kSqlOrdensOuBoletins = R"sql(
SELECT /*PRG #1757*/
       (SELECT COUNT(*) FROM VORTA_MAT.ORDEM_COMPRA_ENTREGUE OC
         WHERE OC.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA) ORDENS,
       (SELECT COUNT(*) FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV B
         WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND NVL(B.OPERACAO, ' ') <> 'R') BOLETINS
  FROM DUAL
)sql";

// The query is closed before its parameter changes because opening one that is already open would
// keep the rows of the previous value.
void Reabre(TQuery* q, const char* parametro, const Variant& valor) {
  q->Close();
  q->ParamByName(parametro).SetValue(valor);
  q->Open();
}

}  // namespace

// The order of the steps matters. Q_Categoria is opened before anything asks `categoria`, broad
// panel enabling comes before the finer locks that must win over it, and the comparison values are
// read after the writes that may change them. Writes to the item are mostly guarded by `novo ||
// editando`, since a dataset that is only browsing takes no field values.
void TF_Nota_Entrada_Detalhe_Item::FormShow(TObject* Sender) {
  descontoLevadoNota = false;
  TQuery* item = MainTable;
  TQuery* nota = Nota();
  TF_Nota_Entrada_Detalhe& d = *detalhe_;
  // Only the first letter counts. A blank situation gives an empty string, which matches none of
  // the letters tested below, so such a note is treated as still open.
  const std::string situacao = nota->FieldByName("SITUACAO")->AsString().substr(0, 1);
  const bool editando = item->State() == dsEdit;
  const bool novo = item->State() == dsInsert;
  const bool finalizada = situacao == "C" || situacao == "F" || situacao == "R";

  // Opened before the `categoria` lambda is first called: the lambda reads the query's current row
  // at each call and keeps no copy.
  Reabre(Q_Categoria, "sequencial_categoria_entrada",
         nota->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value());
  auto categoria = [this](const char* campo) { return NumeroCampo(Q_Categoria, campo); };
  ValorUnitarioAntigo = NumeroCampo(item, "VALOR_UNITARIO");
  Q_FormatoICMSSTRetido->Close();
  Q_FormatoICMSSTRetido->Open();
  // While this is false DBEdit44Change returns at once, so values loaded or written here do not
  // set off a tax recomputation halfway through the opening.
  executaVerificaSituacao = false;
  vCalculaQtdeEstoque = true;

  // The default is true, and only vInformarQtdeAuxMovEstoque 1 lets the query say otherwise. With
  // that setting and no rows for the note, existemItensBOLote_ turns false and the stock quantity
  // is typed by the clerk instead of calculated.
  existemItensBOLote_ = true;
  if (d.vInformarQtdeAuxMovEstoque == 1) {
    Reabre(d.Q_ItemPedidoBO, "SEQUENCIAL_NOTA_ENTRADA",
           nota->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
    existemItensBOLote_ = !d.Q_ItemPedidoBO->IsEmpty();
    if (!existemItensBOLote_) vCalculaQtdeEstoque = false;
  }

  // There are three outcomes. An open imported note gets two locked panels with three controls
  // reopened, another open note gets everything enabled, and situations C, F and R enter neither
  // branch. For F the explicit lock comes near the end of this method.
  if (NumeroCampo(nota, "IMPORTADA") == 1 && !finalizada) {
    // An imported note keeps what the supplier's XML gave it.
    HabilitaControles(pnlCodigo, false);
    HabilitaControles(pnlValores, false);
    // These come after the panel locks, which would otherwise close them again; the two edits also
    // need ReadOnly lifted, because being enabled alone would not let anyone type in them.
    for (TWinControl* c :
         {static_cast<TWinControl*>(DBLookupComboBox1), static_cast<TWinControl*>(DBEdit19),
          static_cast<TWinControl*>(DBEdit15)})
      c->SetEnabled(true);
    DBEdit19->ReadOnly = DBEdit15->ReadOnly = false;
  } else if (!finalizada) {
    for (TWinControl* c :
         {static_cast<TWinControl*>(Panel1), static_cast<TWinControl*>(PageControl1),
          static_cast<TWinControl*>(pnlCodigo), static_cast<TWinControl*>(pnlValores)})
      HabilitaControles(c, true);
    DBLCBFormatoICMSST->SetEnabled(true);
  }

  // CODIGO_PAIS_EMPRESA 5860 swaps the tax layout: the five pages from tsICMS to tsISS and the
  // ICMS, IPI, PIS and COFINS boxes disappear, tsIVA takes their place and GroupBox2 shrinks from
  // 113 to 45. The active page is chosen after the visibility is set, so it is one that is shown.
  const bool exterior = NumeroCampo(F_Nota_Entrada ? F_Nota_Entrada->Q_ConfigVorta : nullptr,
                                    "CODIGO_PAIS_EMPRESA") == 5860;
  for (TControl* c : {static_cast<TControl*>(cbIcms), static_cast<TControl*>(cbIpi),
                      static_cast<TControl*>(cbPis), static_cast<TControl*>(cbCofins),
                      static_cast<TControl*>(CBICMSST), static_cast<TControl*>(cbxDifAliquota),
                      static_cast<TControl*>(lblOutrasDespesas), static_cast<TControl*>(DBEdit9),
                      static_cast<TControl*>(lblUsoCustos)})
    c->SetVisible(!exterior);
  lblCustoMedio->Top = exterior ? 17 : 84;
  DBEdit10->Top = exterior ? 13 : 80;
  GroupBox2->Height = exterior ? 45 : 113;
  for (TTabSheet* p : {tsICMS, TSICMSST, tsIPI, tsPISCOFINS, tsISS}) p->TabVisible = !exterior;
  tsIVA->TabVisible = exterior;
  PageControl4->SetActivePage(exterior ? tsIVA : tsICMS);

  // Only a blank rate is filled from ALIQUOTAESTADOORIGEM, and only by a positive one. A stored 0
  // reads as text "0", so it counts as filled and stays.
  if (Trim(item->FieldByName("ALIQUOTA_ESTADO_ORIGEM")->AsString()).empty() &&
      NumeroCampo(item, "ALIQUOTAESTADOORIGEM") > 0)
    item->FieldByName("ALIQUOTA_ESTADO_ORIGEM")
        ->SetValue(item->FieldByName("ALIQUOTAESTADOORIGEM")->Value());
  TiraFotos();
  // -1 stands for an item that had no ICMS situation yet. It differs from 1, so
  // AtualizaIcmsDestacado does not copy the item's ICMS for it.
  V_CodigoTipoTributacao =
      sit_trib_Old.empty() ? -1 : static_cast<int>(NumeroCampo(item, "CODIGO_TIPO_TRIBUTACAO"));
  // Switched back on before AbreSituacaoTributaria, so from here on a change in DBEdit44 can start
  // a recomputation again.
  executaVerificaSituacao = true;
  AbreSituacaoTributaria(editando);
  // Both sides start equal, so leaving DBEdit18 without a new code tells the credit rules that
  // nothing changed.
  Cfop_Old = CFOP_new = NumeroCampo(item, "CODIGO_NATUREZA_OPERACAO");
  codBemOld = codBemNew = item->FieldByName("CODIGO_BEM_INICIAL")->AsString();
  plano_contas_unificado =
      static_cast<int>(ValorOuZero(ValorConfiguracao("plano_contas_unificado")));
  DBEdit1->SetEnabled(true);

  // The warehouse is typed only on a new item; the return bulletins decide
  // it themselves when the category asks for them.
  if (d.solicita_boletim_ocorrencia == 0) {
    Habilita(DBEdit11, novo);
  }

  TWinControl* quantidades[] = {DBEdit19, DBEdit13, DBEdit3, DBEdit12, DBEdit17};
  auto vinculos = AbreQuery(
      kSqlOrdensOuBoletins,
      {{"SEQUENCIAL_NOTA_ENTRADA", nota->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  // All four conditions must hold. With Estoque 0, no orders, no bulletins and no ICMS transfer
  // the item carries value only; with Estoque 0 but ORDENS 2 the result is false and the quantity
  // edits stay open.
  const bool soValor =
      TextoParaValor(d.Estoque, 0) == 0 && NumeroCampo(vinculos.get(), "ORDENS") == 0 &&
      NumeroCampo(vinculos.get(), "BOLETINS") == 0 && categoria("NOTA_TRANSFERENCIA_ICMS") != 1;
  if (soValor) {
    for (TWinControl* c : quantidades) Habilita(c, false);
    // An item merely being viewed keeps its stored figures; only one in insert or edit state has
    // its quantities, unit value and discounts zeroed.
    if (novo || editando)
      for (const char* campo :
           {"QUANTIDADE_CAIXA", "QUANTIDADE_CONVERSAO", "QUANTIDADE_UND", "VALOR_UNITARIO_ITEM",
            "PERCENTUAL_DESCONTO_ITEM", "VALOR_DESCONTO_ITEM"})
        item->FieldByName(campo)->SetValue(Variant(0));
  } else {
    for (TWinControl* c : quantidades) Habilita(c, true);
  }

  const bool estoque = TextoParaValor(d.Estoque, 0) == 1;
  // CanFocus is asked before each SetFocus because focusing a disabled or hidden control raises an
  // exception. Without compra_grade the target depends on whether the item is new, on DBEdit19
  // being visible, on stock movement and on the note's origin, and an "R" note that reaches the
  // last branch opens the batch page instead.
  if (ValorOuZero(ValorConfiguracao("compra_grade")) != 1) {
    if (novo) {
      if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    } else if (DBEdit19->Visible() && estoque) {
      if (DBEdit19->CanFocus()) DBEdit19->SetFocus();
    } else if (DBEdit19->Visible()) {
      if (DBLookupComboBox1->CanFocus()) DBLookupComboBox1->SetFocus();
    } else if (nota->FieldByName("ORIGEM")->AsString() != "R") {
      if (estoque && DBEdit13->CanFocus())
        DBEdit13->SetFocus();
      else if (DBLookupComboBox1->CanFocus())
        DBLookupComboBox1->SetFocus();
    } else {
      PageControl1->SetActivePage(TabLoteValidade);
    }
  } else if (novo) {
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  } else {
    // With compra_grade 1 the DBEdit1 of an existing item is locked, so focus moves to the
    // warehouse, or to DBEdit13 when the warehouse is closed too.
    Habilita(DBEdit1, false);
    if (DBEdit11->Enabled() && DBEdit11->CanFocus())
      DBEdit11->SetFocus();
    else if (DBEdit13->Enabled() && DBEdit13->CanFocus())
      DBEdit13->SetFocus();
  }

  // Takes the first enabled edit in this order, falling back to DBEdit13 even if that one is
  // disabled. It has to follow the enabling above, which decides the answer.
  FirstTabField = DBEdit1->Enabled()    ? static_cast<TWinControl*>(DBEdit1)
                  : DBEdit11->Enabled() ? static_cast<TWinControl*>(DBEdit11)
                                        : static_cast<TWinControl*>(DBEdit13);
  TF_DetailGrid2::FormShow(Sender);
  TField* utilizacao = item->FindField("UTILIZACAO");
  if (utilizacao && Trim(utilizacao->AsString()).empty() && (novo || editando))
    utilizacao->SetValue(Variant("C"));

  Reabre(Q_Unidade, "material", item->FieldByName("CODIGO_MATERIAL")->Value());
  // Read after the value-only branch, so for an item whose quantities were just zeroed the old
  // quantity is 0 and not the figure stored before.
  Qtde_Old = Redonda(4, NumeroCampo(item, "QUANTIDADE_CONVERSAO"));
  UNIDADE_MEDIDA_OLD = item->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString();
  Q_Objeto_Custo_Empenho->Close();
  Q_Objeto_Custo_Empenho->ParamByName("SEQUENCIAL_NOTA_ENTRADA")
      .SetValue(item->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
  Q_Objeto_Custo_Empenho->ParamByName("CODIGO_MATERIAL")
      .SetValue(item->FieldByName("CODIGO_MATERIAL")->Value());
  Q_Objeto_Custo_Empenho->ParamByName("CODIGO_ALMOXARIFADO")
      .SetValue(item->FieldByName("CODIGO_ALMOXARIFADO")->Value());
  Q_Objeto_Custo_Empenho->Open();
  ValorAntigo = 0;
  Novo = false;

  // UsaLote decides whether the batch page exists for this item; when it does, a later step makes
  // it the active page whatever page was chosen above.
  TabLoteValidade->TabVisible = UsaLote();
  ReabreLotes();
  ReabreTotalLote();
  ClickAdiciona = false;

  const bool caixas = categoria("UTILIZA_QUANTIDADE_CAIXA") == 1;
  Label23->SetVisible(caixas);
  DBEdit19->SetVisible(caixas);

  const bool recepcao = nota->FieldByName("ORIGEM")->AsString() == "R";
  Panel1->SetEnabled(!recepcao);
  // A note of origin "R" allows changing a batch but not adding or removing one, hence
  // b_ModificaLote is enabled apart from these two.
  for (TSpeedButton* b : {b_AdicionaLote, b_ExcluiLote}) b->SetEnabled(!recepcao);
  b_ModificaLote->SetEnabled(true);
  PreparaLotes(recepcao);

  if (editando) {
    auto tipo = AbreQuery(kSqlTipoMaterial,
                          {{"CODIGO_MATERIAL", item->FieldByName("CODIGO_MATERIAL")->Value()}});
    Habilita(DBMemo1, tipo->FieldByName("TIPO_MATERIAL")->AsString() == "S");
  }

  GroupBox1->SetVisible(NumeroCampo(nota, "CODIGO_PAIS") == 55 || exterior);

  controle_patrimonial = static_cast<int>(categoria("CONTROLE_PATRIMONIAL"));
  const std::string operacao =
      Q_Categoria->FieldByName("OPERACAO_CONTROLE_PATRIMONIAL")->AsString();
  // '\0' means no patrimonial operation. The empty test comes first so that a blank field never
  // supplies a letter.
  vOperacaoControlePatrimonial =
      controle_patrimonial == 1 && !operacao.empty() ? operacao[0] : '\0';
  PreparaPatrimonio();
  PreparaDistribuicao();

  if (TabLoteValidade->TabVisible) PageControl1->SetActivePage(TabLoteValidade);

  // Placed this late because the steps above enable the quantity edits and Panel1 without looking
  // at situation F. Moved earlier, this lock would be partly undone.
  if (situacao == "F") {
    HabilitaControles(Panel1, false);
    HabilitaControles(PageControl1, false);
    DBLCBFormatoICMSST->SetEnabled(false);
  }
  for (TControl* c : {static_cast<TControl*>(B_Novo), static_cast<TControl*>(B_Grava)})
    c->SetEnabled(situacao != "F");
  for (TMenuItem* m : {Novo1, Grava1}) m->Enabled = situacao != "F";

  auto parcelas = AbreQuery(
      kSqlNumeroParcelaCiapItem,
      {{"sequencial_item_entrada", item->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value()}});
  // A new item has no stored row to match, so the result is empty and its instalment count is left
  // alone.
  if (!parcelas->IsEmpty() && (novo || editando))
    item->FieldByName("NUMERO_PARCELA_CIAP_BEM")
        ->SetValue(parcelas->FieldByName("NUMERO_PARCELA_CIAP_BEM")->Value());
  if (!novo)
    Reabre(Q_SeriePlaca, "SEQUENCIAL_ITEM_ENTRADA",
           item->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value());
  AbreMaterial();
  AbreImportacao();
  AbrePrevidencia();
  AjustaForm();
  validaBaseCiap = true;

  // With no option chosen ItemIndex is -1, so the intermediary controls stay hidden just as they
  // do for option 0.
  const int intermediador = rgTipoIntermediador->ItemIndex();
  for (TControl* c :
       {static_cast<TControl*>(lbIntermediador), static_cast<TControl*>(DBIntermediador),
        static_cast<TControl*>(b_Intermediador), static_cast<TControl*>(DBTxtIntermediador)})
    c->SetVisible(intermediador == 1 || intermediador == 2);

  // A note carries its discount either on the header or on its items.
  const bool descontoItem = !d.DBEdit8->Enabled() || NumeroCampo(nota, "DESCONTOS") == 0;
  // Testing the present Enabled state means this step can only close the edits, never reopen them
  // after an earlier lock. With 15 in DESCONTOS and the header's DBEdit8 enabled, both item
  // discounts are closed.
  Habilita(DBEdit12, descontoItem && DBEdit12->Enabled());
  Habilita(DBEdit17, descontoItem && DBEdit17->Enabled());

  old_total_item = new_total_item = novo ? 0 : NumeroCampo(item, "VALOR_MERCADORIA");

  // The same control acts either as a navy read-only caption or as an ordinary edit. The test is
  // the opposite of the case found at the top, setting 1 without rows, which is the only one where
  // the clerk types the stock quantity.
  if (d.vInformarQtdeAuxMovEstoque != 1 || existemItensBOLote_) {
    DBTxtQdtEstoque->Top = DBTxtDescUnidadeEntrada->Top;
    DBTxtQdtEstoque->Height = DBTxtDescUnidadeEntrada->Height;
    DBTxtQdtEstoque->TabStop = false;
    DBTxtQdtEstoque->ReadOnly = true;
    DBTxtQdtEstoque->Color = clBtnFace;
    DBTxtQdtEstoque->Font.Color = clNavy;
    DBTxtQdtEstoque->Font.Bold = true;
    vCalculaQtdeEstoque = true;
  } else {
    DBTxtQdtEstoque->Top = DBTxtDescUnidadeEntrada->Top - 4;
    DBTxtQdtEstoque->Height = 21;
    DBTxtQdtEstoque->TabStop = true;
    DBTxtQdtEstoque->ReadOnly = false;
    DBTxtQdtEstoque->Color = clWindow;
    DBTxtQdtEstoque->Font.Color = clWindowText;
    DBTxtQdtEstoque->Font.Bold = false;
    // Must follow the step that shows these two according to UTILIZA_QUANTIDADE_CAIXA, otherwise
    // they would appear again.
    Label23->SetVisible(false);
    DBEdit19->SetVisible(false);
    if (novo || editando) item->FieldByName("QUANTIDADE_CAIXA")->Clear();
    // Read after the Clear, so in insert or edit state old and new both start from the emptied
    // field.
    qtde_caixas_Old = qtde_caixas_New = NumeroCampo(item, "QUANTIDADE_CAIXA");
    vCalculaQtdeEstoque = false;
  }
  AbrePaginasPisDifalIva();
  AbreLiberacoes(novo);
  // Repeated at the end so that a new item starts on DBEdit1 whatever the steps in between did
  // with the focus.
  if (DBEdit1->CanFocus() && novo) DBEdit1->SetFocus();
}

void TF_Nota_Entrada_Detalhe_Item::PageControl1Change(TObject*) {
  TQuery* item = MainTable;
  // This applies to a change to any lower page, not just the batch page. If Grava raises, the
  // lines after it do not run and the batch page is not opened.
  if (item->State() == dsInsert) {
    // The batches hang on a stored item.
    Grava();
    // Back to edit state after saving, so the clerk goes on with the same item, now stored.
    item->Edit();
    Q_LoteValidade->Tag = 1;
  }
  if (PageControl1->ActivePage() == TabLoteValidade && UsaLote()) AbreAbaLotes();
}

// Situation F is deliberately absent from the exclusions: batches of such a note remain visible
// while its controls are locked by FormShow. C, R and any transfer hide them, as does a material
// whose UTILIZA_LOTE_VALIDADE is not "S".
bool TF_Nota_Entrada_Detalhe_Item::UsaLote() const {
  TQuery* nota = Nota();
  const std::string situacao = nota->FieldByName("SITUACAO")->AsString().substr(0, 1);
  return MainTable && MainTable->FieldByName("UTILIZA_LOTE_VALIDADE")->AsString() == "S" &&
         NumeroCampo(nota, "TRANSFERENCIA") == 0 && situacao != "C" && situacao != "R";
}

}  // namespace vorta
