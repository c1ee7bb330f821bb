// Showing the item form: each showing (and each "&Novo") adapts the form to
// the note, its category, the company's country, the configuration and the
// item, and remembers the values later exits compare with.
#include <utility>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasTextoNumero.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo/Comum.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"

namespace vorta {

using namespace item_entrada;

namespace {

constexpr const char* kSqlParcelasCiap = R"sql(
SELECT I.NUMERO_PARCELA_CIAP_BEM
  FROM VORTA_MAT.ITEM_ENTRADA I
 WHERE I.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
)sql";

constexpr const char* kSqlTipoMaterial = R"sql(
SELECT M.TIPO_MATERIAL
  FROM VORTA_MAT.MATERIAL M
 WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL
)sql";

}  // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::MostraQuantidadeEstoque() {
  TDBEdit* estoque = DBTxtQdtEstoque;
  if (vCalculaQtdeEstoque) {
    // Computed from the purchase quantity: shown as a figure, not typed.
    estoque->ReadOnly = true;
    estoque->TabStop = false;
    estoque->Color = clBtnFace;
    estoque->Font.Color = clNavy;
    estoque->Font.Bold = true;
    return;
  }
  estoque->ReadOnly = false;
  estoque->TabStop = true;
  estoque->Color = clWindow;
  estoque->Font = TFont{};
  // The typed stock quantity replaces the box count.
  Label23->Hide();
  DBEdit19->Hide();
  if (EmEdicao(MainTable)) Define(MainTable, "QUANTIDADE_CAIXA", Variant(0));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::FormShow(TObject* Sender) {
  descontoLevadoNota = false;
  exibido_.clear();
  TQuery* item = MainTable;
  TQuery* nota = Nota();
  const std::string situacao = Texto(nota, "SITUACAO");
  const bool novo = item->State() == dsInsert;
  const double paisEmpresa = ValorOuZero(ValorConfiguracao("CODIGO_PAIS_EMPRESA"));

  ValorUnitarioAntigo = Numero(item, "VALOR_UNITARIO");
  executaVerificaSituacao = false;
  vCalculaQtdeEstoque = true;
  // Under the auxiliary stock quantity the clerk types the stock quantity,
  // unless the note's bulletin order items already give it.
  if (ValorOuZero(detalhe_->vInformarQtdeAuxMovEstoque) == 1) {
    Reabre(detalhe_->Q_ItemPedidoBO,
           {{"SEQUENCIAL_NOTA_ENTRADA", nota->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
    if (detalhe_->Q_ItemPedidoBO->IsEmpty()) vCalculaQtdeEstoque = false;
  }

  // What may be typed: an imported note keeps the supplier's figures.
  if (Numero(nota, "IMPORTADA") == 1 && !Finalizada(situacao)) {
    HabilitaControles(pnlCodigo, false);
    HabilitaControles(pnlValores, false);
    for (TWinControl* c :
         {static_cast<TWinControl*>(DBLookupComboBox1), static_cast<TWinControl*>(DBEdit19),
          static_cast<TWinControl*>(DBEdit15)})
      HabilitaCampoEdicao(c, true);
  } else if (!Finalizada(situacao)) {
    for (TWinControl* c :
         {static_cast<TWinControl*>(Panel1), static_cast<TWinControl*>(PageControl1),
          static_cast<TWinControl*>(pnlCodigo), static_cast<TWinControl*>(pnlValores)})
      HabilitaControles(c, true);
    AdicionaLocalizacao1->Enabled = ExcluiLocalizacao1->Enabled = true;
    DBLCBFormatoICMSST->ReadOnly = false;
    cbNumeroParcela->ReadOnly = false;
  }

  // A company in 5860 books IVA instead of the Brazilian taxes.
  const bool iva = paisEmpresa == 5860;
  for (TDBCheckBox* c : {cbIcms, cbIpi, cbPis, cbCofins, CBICMSST, cbxDifAliquota})
    c->SetVisible(!iva);
  for (TTabSheet* p : {tsICMS, tsICMSST, tsIPI, tsPISCOFINS, tsISS}) p->TabVisible = !iva;
  tsIVA->TabVisible = iva;
  PageControl4->SetActivePage(iva ? tsIVA : tsICMS);

  // An item without the origin state's rate takes it from the internal rate
  // less the rate difference.
  if (EmEdicao(item) && Texto(item, "ALIQUOTA_ESTADO_ORIGEM").empty() &&
      Numero(item, "ALIQUOTA_ICMS_INTERNO") > 0 && Numero(item, "DIFERENCIAL_ALIQUOTA") > 0)
    Define(item, "ALIQUOTA_ESTADO_ORIGEM",
           Variant(Numero(item, "ALIQUOTA_ICMS_INTERNO") - Numero(item, "DIFERENCIAL_ALIQUOTA")));

  TiraFotoValores();
  // The supplier's code box is no field of the item: it shows the code this
  // item keeps, so a new item starts without the one of the item before.
  Edit1->SetText(Texto(item, "CODIGO_MATERIAL_FORNECEDOR"));
  V_Codigo_TipoTributacao = Texto(item, "CODIGO_SITUACAO_TRIBUTARIA").empty()
                                ? -1
                                : static_cast<int>(Numero(item, "CODIGO_TIPO_TRIBUTACAO"));
  HabilitaIcmsDestacadoNfe(V_Codigo_TipoTributacao);
  executaVerificaSituacao = true;
  Reabre(Q_Categoria, {{"SEQUENCIAL_CATEGORIA_ENTRADA",
                        nota->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()}});
  // An existing item's taxes are refreshed from its situations.
  // Its book observation opens only when it is ticked.
  if (item->State() == dsEdit) {
    verifica_situacao(Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"),
                      Texto(item, "SITUACAO_TRIBUTARIA_IPI"),
                      Texto(item, "SITUACAO_TRIBUTARIA_PIS"), false, false, false, false, false,
                      false, false, false, false, false, false);
    dbCheckImprimeObsLivrosClick(dbCheckImprimeObsLivros);
  }
  // A new item prints nothing in the books until the clerk says so.
  if (novo) {
    HabilitaObservacaoLivros(false);
    dbCheckImprimeObsLivros->SetEnabled(false);
  } else {
    dbCheckImprimeObsLivros->SetEnabled(true);
  }
  plano_contas_unificado =
      static_cast<int>(ValorOuZero(ValorConfiguracao("plano_contas_unificado")));

  if (novo) cbTipoAplicacao->SetEnabled(true);
  DBEdit1->SetEnabled(true);

  // The warehouse of an existing item stays; the bulletin rules of the detail decide otherwise.
  if (detalhe_->solicita_boletim_ocorrencia == 0) {
    Habilita(DBEdit11, novo);
    b_almoxarifado->SetEnabled(novo);
  }

  // A category that moves no stock and has no order or bulletin books no quantities.
  // The category's switch is a one-letter text.
  const Variant& estoque = detalhe_->Estoque;
  const bool semEstoque = (estoque.IsNull() || TextoParaValor(estoque.AsString(), 0) == 0) &&
                          (!detalhe_->Q_Ordem_Compra_Entregue->Active() ||
                           detalhe_->Q_Ordem_Compra_Entregue->IsEmpty()) &&
                          (!detalhe_->Q_BO->Active() || detalhe_->Q_BO->IsEmpty());
  for (TDBEdit* e : {DBEdit1, DBEdit13, DBEdit3, DBEdit12, DBEdit17}) Habilita(e, !semEstoque);
  if (semEstoque && EmEdicao(item))
    for (const char* campo :
         {"QUANTIDADE_CAIXA", "QUANTIDADE_CONVERSAO", "QUANTIDADE_UND", "VALOR_UNITARIO_ITEM",
          "PERCENTUAL_DESCONTO_ITEM", "VALOR_DESCONTO_ITEM"})
      Define(item, campo, Variant(0));

  Reabre(Q_Objeto_Custo_Empenho,
         {{"SEQUENCIAL_NOTA_ENTRADA", item->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()},
          {"CODIGO_MATERIAL", item->FieldByName("CODIGO_MATERIAL")->Value()},
          {"CODIGO_ALMOXARIFADO", item->FieldByName("CODIGO_ALMOXARIFADO")->Value()}});
  const bool materialReadOnly = item->FieldByName("CODIGO_MATERIAL")->ReadOnly;
  if (ValorOuZero(ValorConfiguracao("compra_grade")) != 1) {
    if (!semEstoque) Habilita(DBEdit1, Q_Objeto_Custo_Empenho->IsEmpty());
    b_fornecedor->SetEnabled(!materialReadOnly);
  } else if (novo) {
    Habilita(DBEdit1, Q_Objeto_Custo_Empenho->IsEmpty());
    b_fornecedor->SetEnabled(true);
  } else {
    Habilita(DBEdit1, false);
    b_fornecedor->SetEnabled(false);
  }

  if (DBEdit1->Enabled() && !materialReadOnly)
    FirstTabField = DBEdit1;
  else if (DBEdit11->Enabled())
    FirstTabField = DBEdit11;
  else
    FirstTabField = DBEdit13;

  if (TField* uso = item->FindField("UTILIZACAO");
      uso && EmEdicao(item) && Trim(uso->AsString()).empty())
    uso->SetValue(Variant("C"));

  Reabre(Q_Unidade, {{"CODIGO_MATERIAL", item->FieldByName("CODIGO_MATERIAL")->Value()}});
  if (!Q_FormatoICMSSTRetido->Active()) Q_FormatoICMSSTRetido->Open();
  // A discount typed on the note itself leaves none to the items: the two
  // would count twice.
  if (TDBEdit* descontoNota = detalhe_->DBEdit8;
      descontoNota && descontoNota->Enabled() && Numero(nota, "DESCONTOS") != 0)
    for (TDBEdit* e : {DBEdit12, DBEdit17}) Habilita(e, false);

  Qtde_Old = Arredonda(4, Numero(item, "QUANTIDADE_CONVERSAO"));
  UNIDADE_MEDIDA_OLD = Texto(item, "CODIGO_UNIDADE_MEDIDA");
  ValorAntigo = 0;
  Novo = false;

  // Cost distribution is wanted per item by the category or by a direct application.
  TabSheet2->TabVisible = Numero(Q_Categoria, "OBJETO_CUSTO_ITEM_NOTA_ENTRADA") != 0 ||
                          Numero(item, "APLICACAO_DIRETA") == 1;
  if (TabSheet2->TabVisible) TabSheet2Show(TabSheet2);

  PreparaLotes();
  // A note that came from the reception keeps its items as they were
  // received: only the expiry dates of their lots are typed.
  const bool recepcao = Texto(nota, "ORIGEM") == "R";
  Panel1->SetEnabled(!recepcao);
  TabSheet2->SetEnabled(!recepcao);

  const bool caixas =
      !Q_Categoria->IsEmpty() && Numero(Q_Categoria, "UTILIZA_QUANTIDADE_CAIXA") == 1;
  Label23->SetVisible(caixas);
  DBEdit19->SetVisible(caixas);

  // Only a service item carries free-text details.
  if (!novo) {
    auto material = AbreQuery(kSqlTipoMaterial,
                              {{"CODIGO_MATERIAL", item->FieldByName("CODIGO_MATERIAL")->Value()}});
    Habilita(DBMemo1, Texto(material.get(), "TIPO_MATERIAL") == "S");
  }

  MostraQuantidadeEstoque();

  PosicionaPaineisCodigo();
  VerificaAplicacaoDireta();

  GroupBox1->SetVisible(!(Numero(nota, "CODIGO_PAIS") != 55 && paisEmpresa != 5860));

  controle_patrimonial = static_cast<int>(Numero(Q_Categoria, "CONTROLE_PATRIMONIAL"));
  PreparaPatrimonio();
  // The CIAP box takes its state without clearing anything, then answers the clerk.
  cbGerarCIAP->Tag = 0;
  cbGerarCIAPClick(cbGerarCIAP);
  cbGerarCIAP->Tag = 1;
  TS_Importacao->TabVisible = Numero(Q_Categoria, "IMPORTACAO") == 1;
  PreparaImportacao();
  if (TabSheet2->TabVisible) PageControl1->SetActivePage(TabSheet2);
  // A stored item of a reception note is opened for its lots' expiry, the
  // one thing left to type on it.
  const bool abreLotes = !novo && recepcao && TabLoteValidade->TabVisible &&
                         ValorOuZero(ValorConfiguracao("compra_grade")) != 1 &&
                         !DBEdit19->Visible();
  if (abreLotes) {
    PageControl1->SetActivePage(TabLoteValidade);
    PageControl1Change(PageControl1);
  }

  const bool fechada = Finalizada(situacao);
  B_Novo->SetEnabled(!fechada);
  B_Grava->SetEnabled(!fechada);
  Novo1->Enabled = !fechada;
  Grava1->Enabled = !fechada;

  // The serial and plate rows and the CIAP instalment count are the stored item's.
  if (!novo) {
    auto guardado = AbreQuery(
        kSqlParcelasCiap,
        {{"SEQUENCIAL_ITEM_ENTRADA", item->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value()}});
    if (!guardado->IsEmpty() && item->FieldByName("NUMERO_PARCELA_CIAP_BEM")->Value() !=
                                    guardado->FieldByName("NUMERO_PARCELA_CIAP_BEM")->Value())
      Define(item, "NUMERO_PARCELA_CIAP_BEM",
             guardado->FieldByName("NUMERO_PARCELA_CIAP_BEM")->Value());
    ReabreSeriePlaca();
  }
  AjustaForm();
  validaBaseCiap = true;
  TF_DetailGrid2::FormShow(Sender);

  // The release boxes lock or open what they release; none of them recomputes.
  {
    liberacaoPorCodigo_ = true;
    ScopeExit volta([this] { liberacaoPorCodigo_ = false; });
    for (TDBCheckBox* b : {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoPIS,
                           chkLiberadoCOFINS, chkLiberadoISS})
      chkLiberadoICMSClick(b);
    CKLIBERABASEDIFClick(CKLIBERABASEDIF);
    chkLiberadoICMSClick(chkLiberadaValorDesoneracao);
  }
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  // The item's codes open the rates and values they carry.
  if (EmEdicao(item)) {
    DBEdit20Exit(DBEdit20);
    DBEdit38Exit(DBEdit38);
    DBEdit51Exit(DBEdit51);
  }
  HabilitaAbaDifal();
  TotalizaPrevidencia();
  pcPrevidencia->SetActivePage(tsRetencaoPrincipal);
  VerificaImpostoEntradaAutomatico();
  AtualizaIcmsDestacado();
  // The retention controls follow the item's box; a closed note keeps them shut.
  if (situacao != "F") chkPossuiContribuicaoClick(chkPossuiContribuicao);
  if (!EmEdicao(item) || situacao == "F") HabilitaPrevidencia(false);
  chkLiberaRetencaoPrincipal->SetEnabled(chkPossuiContribuicao->Checked());
  chkLiberaRetencaoAdicional->SetEnabled(chkPossuiContribuicao->Checked());
  LiberaRetencao(chkLiberaRetencaoPrincipal, edtPrincipalRetApurada);
  LiberaRetencao(chkLiberaRetencaoAdicional, edtAdicionalApurada);
  tbPrevidenciaShow(tbPrevidencia);
  if (!fechada)
    HabilitaCamposDesoneracao(Edt_AliquotaDesoneracao, Edt_ValorDesoneracao,
                              chkLiberadaValorDesoneracao,
                              Numero(Q_Categoria, "POSSUI_REGIME_ESPECIAL"));
  // The rate difference is computed, never typed.
  Habilita(DBEdit45, false);
  AtualizaDiferencialAliquota();

  // A search writes into its edit: where the material's IVA parameters
  // locked the edit, the search stays locked beside it.
  for (auto [edit, pesquisa] :
       {std::pair<TWinControl*, TSpeedButton*>{DBEdit18, b_cfop}, {DBEditRubro, B_Rubro}})
    if (!edit->Enabled()) pesquisa->SetEnabled(false);

  // A closed note's item is only shown. Locked last: the release boxes and
  // the codes' exits above open the values they release.
  if (fechada) {
    HabilitaControles(Panel1, false);
    HabilitaControles(PageControl1, false);
    AdicionaLocalizacao1->Enabled = ExcluiLocalizacao1->Enabled = false;
    DBLCBFormatoICMSST->ReadOnly = true;
    // Nor is the CIAP instalment count, a list the recursive switch leaves.
    cbNumeroParcela->ReadOnly = true;
  }
  if (abreLotes && DBGrid2->CanFocus()) DBGrid2->SetFocus();
  // What the show itself worked out on a stored item (the rates and bases
  // its codes bring) is none of the clerk's changes.
  if (item->State() == dsEdit) exibido_ = ValoresRegistro(item);
}

}  // namespace vorta
