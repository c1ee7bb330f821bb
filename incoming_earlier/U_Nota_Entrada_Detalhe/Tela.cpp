// The earlier incoming-note detail screen: its header and "&Dados" fields,
// what it does when shown and closed, and which controls the note's
// situation leaves editable.
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasTexto.h"
#include "incoming/RegrasCabecalhoNotaEntrada.h"
#include "incoming_earlier/U_Nota_Entrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe/Comum.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

TF_Nota_Entrada_Detalhe* F_Nota_Entrada_Detalhe = nullptr;

namespace {

using detalhe_entrada_antiga::Ativa;
using detalhe_entrada_antiga::EmEdicao;

constexpr const char* kSqlParametros = R"sql(
SELECT P.SERIE_MATERIA_PRIMA, P.ESPECIE_MATERIA_PRIMA, P.CONTROLA_NUMERACAO_NOTA,
       P.ESPECIE_DEVOLUCAO_SAIDA, P.SERIE_DEVOLUCAO_SAIDA, P.FECHAMENTO_FRETE_FATURAMENTO,
       P.SERIE_NFE_ENT_PRODUTOR_RURAL, P.ESPECIE_NFE_ENT_PRODUTOR_RURAL, P.LIMITE_QUEBRA_PESO,
       NVL(P.VERSAO_XML_NFE, '3.10') VERSAO_XML_NFE
  FROM VORTA_VEN.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// The states a freight note may be destined to, and none.
constexpr const char* kSqlUF = R"sql(
SELECT UF FROM VORTA_MAT.ESTADO
UNION ALL
SELECT NULL UF FROM DUAL
 ORDER BY 1
)sql";

// SERIE_FORMATADA applies the model's mask to its default series: series 1 with the mask 000 gives
// 001. LTRIM takes off the blank that TO_CHAR reserves for the sign. Without a mask the result is
// null; with one, SERIE_PADRAO must be numeric or TO_NUMBER raises an error.
constexpr const char* kSqlEspecieSerie = R"sql(
SELECT M.ESPECIE_PADRAO, M.SERIE_PADRAO, M.FORMATO_SERIE,
       DECODE(M.FORMATO_SERIE, NULL, NULL,
              LTRIM(TO_CHAR(TO_NUMBER(M.SERIE_PADRAO), M.FORMATO_SERIE))) SERIE_FORMATADA
  FROM VORTA_FIS.MODELO_DOCUMENTO_EFD M
 WHERE M.CODIGO = :CODIGO
)sql";

// Only two of the flags are made non-null here. The others may come back null, and LeCategoria
// decides what a null means for each.
constexpr const char* kSqlCategoria = R"sql(
SELECT OBRIGATORIO_ORDEM_COMPRA, NVL(CONTRATO_DESPESA, 0) CONTRATO_DESPESA, VALIDA_COMISSAO,
       VALIDA_COMISSAO_COMPRA, VALIDA_FECHAMENTO_FRETE_COMPRA, SOLICITAR_BOLETIM_OCORRENCIA,
       EXIGE_ORDEM_ABASTECIMENTO, EFD_REGISTROC100, OBRIGATORIO_TITULO_PAGAR,
       NVL(REALIZAR_APONTAMENTO_RET_REM, 0) REALIZAR_APONTAMENTO_RET_REM, DEVOLUCAO
  FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA
 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
)sql";

}  // namespace

// Builds the whole screen in code. Parents come before their children and queries before the data
// sources over them, and the Cria methods called near the end rely on the panels and pages made
// above them.
TF_Nota_Entrada_Detalhe::TF_Nota_Entrada_Detalhe(TComponent* owner) : TF_DetailGrid2(owner) {
  Caption = "Detalhes Nota Entrada";
  auto* lista = dynamic_cast<TF_Nota_Entrada*>(owner);
  // With an owner that is not the list screen there is no data source, and the header controls are
  // then bound to null.
  TDataSource* fonte = lista ? lista->DS_Nota_Entrada : nullptr;
  // Makes an edit and its label in one step, the label named after the edit: DBEdit5 gets
  // lblDBEdit5.
  auto campo = [&](const char* nome, TWinControl* pai, const char* coluna, const char* rotulo) {
    TDBEdit* e = CampoDB(this, nome, pai, fonte, coluna);
    RotuloDe(this, std::string("lbl") + nome, e, rotulo);
    return e;
  };

  Panel1 = Painel(this, "Panel1", this, alTop);
  DBEdit5 = campo("DBEdit5", Panel1, "CODIGO_EMPRESA", "Empresa");
  TextoDB(this, "DBEditRazaoEmpresa", Panel1, fonte, "RAZAO_SOCIAL_EMPRESA");
  DBEdit28 = campo("DBEdit28", Panel1, "SEQUENCIAL_CATEGORIA_ENTRADA", "Categoria");
  DBEdit28->OnExit = [this](TObject* s) { DBEdit28Exit(s); };
  b_categoria = Botao(this, "b_categoria", Panel1, "", "Pesquisa Categoria");
  b_categoria->OnClick = [this](TObject* s) { b_categoriaClick(s); };
  TextoDB(this, "DBEditNomeCategoria", Panel1, fonte, "NOME_CATEGORIA");
  // Made without the helper because its label is kept as the member Label1; the same goes for
  // DBEdit30 and Label29, which FormShow shows and hides together.
  DBEdit1 = CampoDB(this, "DBEdit1", Panel1, fonte, "CODIGO_FORNECEDOR");
  Label1 = RotuloDe(this, "Label1", DBEdit1, "Fornecedor");
  DBEditRazaoFornecedor =
      TextoDB(this, "DBEditRazaoFornecedor", Panel1, fonte, "RAZAO_SOCIAL_FORNECEDOR");
  DBEdit31 = campo("DBEdit31", Panel1, "CODIGO_INDICE", "Moeda");

  PageControl1 = make<TPageControl>(this, "PageControl1", this);
  PageControl1->Align = alClient;
  TabSheetDados = Pagina(this, "TabSheetDados", PageControl1, "&Dados");
  PnlDados = Painel(this, "PnlDados", TabSheetDados, alTop);
  DBEdit4 = campo("DBEdit4", PnlDados, "NOTA_ENTRADA", "Número");
  DBEdit3 = campo("DBEdit3", PnlDados, "SERIE", "Série");
  DBEditEspecie = campo("DBEditEspecie", PnlDados, "ESPECIE", "Espécie");
  DBEdit25 = campo("DBEdit25", PnlDados, "DOCUMENTO", "Documento");
  DBEdit30 = CampoDB(this, "DBEdit30", PnlDados, fonte, "NUMERO_COMPLEMENTO");
  Label29 = RotuloDe(this, "Label29", DBEdit30, "a");
  DBDateEdit1 = make<TDBDateEdit>(this, "DBDateEdit1", PnlDados);
  DBDateEdit1->bind(fonte, "DATA_ENTRADA");
  RotuloDe(this, "lblDBDateEdit1", DBDateEdit1, "Entrada");
  DBDateEdit2 = make<TcxDBDateEdit>(this, "DBDateEdit2", PnlDados);
  DBDateEdit2->bind(fonte, "DATA_EMISSAO");
  RotuloDe(this, "lblDBDateEdit2", DBDateEdit2, "Emissão");
  DBEdtModeloDocumento =
      campo("DBEdtModeloDocumento", PnlDados, "CODIGO_MODELO_DOCUMENTO", "Modelo Documento");
  DBEdtModeloDocumento->OnExit = [this](TObject* s) { DBEdtModeloDocumentoExit(s); };
  TextoDB(this, "DBEditDescricaoModelo", PnlDados, fonte, "DESCRICAO_MODELO_DOCUMENTO");
  DBEdit_ChaveAcessoNFe =
      campo("DBEdit_ChaveAcessoNFe", PnlDados, "CHAVE_ACESSO_NFE", "Chave de Acesso");
  Panel24 = Painel(this, "Panel24", PnlDados);
  DBEdit7 = campo("DBEdit7", Panel24, "TOTAL_PRODUTOS", "Valor Produtos");
  DBEdit8 = campo("DBEdit8", Panel24, "DESCONTOS", "Desconto");
  DBEditFrete = campo("DBEditFrete", Panel24, "FRETE", "Frete");
  DBEdit9 = campo("DBEdit9", Panel24, "DESPESAS_ACESSORIAS", "Despesas Acessórias");
  DBEdit27 = campo("DBEdit27", Panel24, "VALOR_IPI", "Valor IPI");
  DBEditST = campo("DBEditST", Panel24, "SUBSTITUICAO_ICMS", "ICMS Subst.");
  DBEditServico = campo("DBEditServico", Panel24, "VALOR_SERVICO", "Valor Serviço");
  DBEdit10 = campo("DBEdit10", Panel24, "VALOR_TOTAL", "Valor Total");
  // One handler serves all seven values and tells them apart by Sender. DBEdit10 is not among them
  // because it holds the result.
  for (TDBEdit* valor : {DBEdit7, DBEdit8, DBEditFrete, DBEdit9, DBEdit27, DBEditST, DBEditServico})
    valor->OnExit = [this](TObject* s) { DBEditValorExit(s); };
  // Entering the total proposes it from the values typed.
  DBEdit10->OnEnter = [this](TObject*) { Valor_Total(); };
  CriaValoresCabecalho();
  PnlPeso = Painel(this, "PnlPeso", TabSheetDados, alTop);
  DBEditPesoBruto = campo("DBEditPesoBruto", PnlPeso, "PESO_BRUTO", "Peso Bruto");
  DBEditPesoLiquido = campo("DBEditPesoLiquido", PnlPeso, "PESO_LIQUIDO", "Peso Líquido");
  DBMemoObservacao = make<TDBMemo>(this, "DBMemoObservacao", TabSheetDados);
  DBMemoObservacao->bind(fonte, "OBSERVACOES");
  RotuloDe(this, "lblDBMemoObservacao", DBMemoObservacao, "Observação");

  DBLookupUFDestino = make<TDBLookupComboBox>(this, "DBLookupUFDestino", PnlDados);
  DBLookupUFDestino->bind(fonte, "UF_DESTINO");
  lbUFDestino = RotuloDe(this, "lbUFDestino", DBLookupUFDestino, "UF Destino");
  Q_UF = QueryDaTela(this, "Q_UF", kSqlUF);
  DS_UF = FonteDe(this, "DS_UF", Q_UF);
  DBLookupUFDestino->ListSource = DS_UF;
  DBLookupUFDestino->KeyField = "UF";
  DBLookupUFDestino->ListField = "UF";
  Q_Parametros = QueryDaTela(this, "Q_Parametros", kSqlParametros);
  Q_NumeroNFe = QueryDaTela(this, "Q_NumeroNFe", kSqlNumeroNFeNotaEntrada);
  Q_EspecieSerie = QueryDaTela(this, "Q_EspecieSerie", kSqlEspecieSerie);
  FirstTabField = DBEdit1;
  CriaAbaItens();
  CriaTributos();
  CriaFechamento();
  CriaVencimentos();
  CriaCabecalho();
  CriaPedidos();
  CriaCustos();
  CriaBoletins();
  CriaModelo();
  CriaOrdensGado();
  CriaConsultas();
  CriaAbaAnexos();
  CriaAbaEnergia();
  CriaWorkflow();
  ConstroiAbaRelacionados();
  // Connected last, so that a page change while the tabs are being built does not run the handler
  // on controls that do not exist yet.
  PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
}

void TF_Nota_Entrada_Detalhe::FormCreate(TObject* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  // Hands the flag of the commit on, so the webhook can tell a deletion from a save.
  OnCommit = [this](bool excluindo) { WebhookReclassificacao(excluindo); };
  // The item screen belongs to this form and receives it as its last argument, so it is made here,
  // once the form itself is complete.
  F_Nota_Entrada_Detalhe_Item =
      make<TF_Nota_Entrada_Detalhe_Item>(this, "F_Nota_Entrada_Detalhe_Item", nullptr, this);
}

// Copies the category's flags into members, so the rest of the screen can test them without a
// query. It has to run again when the note's category changes, as the values are not tied to the
// field.
void TF_Nota_Entrada_Detalhe::LeCategoria() {
  auto c =
      AbreQuery(kSqlCategoria, {{"SEQUENCIAL_CATEGORIA_ENTRADA",
                                 Nota()->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()}});
  // A note without a category reads an empty row: purchase orders are then
  // demanded and every other flag is off.
  auto valor = [&](const char* campo, double seNulo = 0) {
    // The name is compared as std::string because two const char pointers would compare addresses,
    // not text.
    if (c->IsEmpty()) return campo == std::string("OBRIGATORIO_ORDEM_COMPRA") ? 1.0 : 0.0;
    const Variant v = c->FieldByName(campo)->Value();
    // Three cases: no row gives the defaults above, a null column gives seNulo, and a value is
    // read as a number. A category whose OBRIGATORIO_ORDEM_COMPRA is null therefore still demands
    // purchase orders, since 1 is passed for it, while its other null flags read 0.
    return v.IsNull() ? seNulo : ValorOuZero(v);
  };
  obriga_ordem_compra = static_cast<int>(valor("OBRIGATORIO_ORDEM_COMPRA", 1));
  contrato_despesa = static_cast<int>(valor("CONTRATO_DESPESA"));
  // These three are on only for exactly 1; any other number leaves them off. The int members keep
  // the number itself.
  valida_comissao = valor("VALIDA_COMISSAO") == 1;
  valida_comissao_compra = valor("VALIDA_COMISSAO_COMPRA") == 1;
  valida_fechamento_frete_compra = valor("VALIDA_FECHAMENTO_FRETE_COMPRA") == 1;
  solicita_boletim_ocorrencia = static_cast<int>(valor("SOLICITAR_BOLETIM_OCORRENCIA"));
  FsolicitarBoletimOcorrencia = valor("SOLICITAR_BOLETIM_OCORRENCIA");
  exige_ordem_abastecimento = static_cast<int>(valor("EXIGE_ORDEM_ABASTECIMENTO"));
  utiliza_registroc100 = static_cast<int>(valor("EFD_REGISTROC100"));
  vObrigatorioTituloPagar = static_cast<int>(valor("OBRIGATORIO_TITULO_PAGAR"));
  vRealizaApontamentoRetornoNotaRemessa = static_cast<int>(valor("REALIZAR_APONTAMENTO_RET_REM"));
}

// Prepares the screen for one note. The form is reused, so state left by the note shown before is
// reset first; then parameters, layout and category are read, the lists are loaded, and only after
// that are controls locked according to what the note holds.
void TF_Nota_Entrada_Detalhe::FormShow(TObject* Sender) {
  TQuery* n = Nota();
  // Stays false while the fields are being filled and turns true near the end, so code that tests
  // it can tell loading from typing.
  V_Carrega_CPF_CNPJ = false;
  WindowState = wsMaximized;
  // LeCategoria fills these in further down; until then the flags of the previous note's category
  // must not be seen.
  utiliza_registroc100 = vObrigatorioTituloPagar = vRealizaApontamentoRetornoNotaRemessa = 0;
  v_credito_icms_ativo_permanente = 0;
  vCGCFornecedorold = n->FieldByName("CODIGO_FORNECEDOR")->AsString();
  TF_DetailGrid2::FormShow(Sender);
  vNFE_Produtor_Rural = 0;
  // 0 while a note is being inserted and 1 for one that already exists.
  auxT = n->State() == dsInsert ? 0 : 1;
  v_codigo_cliente_old = n->FieldByName("CODIGO_CLIENTE")->Value();
  v_codigo_fornecedor_old = n->FieldByName("CODIGO_FORNECEDOR")->Value();
  GERAR_ITEM_ENTRADA = static_cast<int>(ValorOuZero(ValorConfiguracao("GERAR_ITEM_ENTRADA")));
  // The parameters belong to a company, and the next note may be of another one, so the query is
  // closed and opened again with the new key.
  Q_Parametros->Close();
  Q_Parametros->ParamByName("CODIGO_EMPRESA").SetValue(n->FieldByName("CODIGO_EMPRESA")->Value());
  Q_Parametros->Open();
  PageControl1->SetActivePage(TabSheetDados);

  const bool complemento = ValorOuZero(ValorConfiguracao("VISUALIZA_NUMERO_COMPLEMENTO")) == 1;
  DBEdit30->SetVisible(complemento);
  Label29->SetVisible(complemento);
  // The document and complement fields share two places, at 240 and 316. With the document in use
  // it takes 240 and tab order 3, and the complement 316 and 4; otherwise they swap places and the
  // document is hidden.
  if (ValorOuZero(ValorConfiguracao("Documento_Nota_Entrada")) == 1) {
    DBEdit25->SetVisible(true);
    DBEdit25->Left = 240;
    DBEdit25->TabOrder = 3;
    DBEdit30->Left = 316;
    DBEdit30->TabOrder = 4;
    Label29->SetVisible(DBEdit30->Visible());
  } else {
    DBEdit25->SetVisible(false);
    Label29->SetVisible(false);
    DBEdit30->Left = 240;
    DBEdit30->TabOrder = 3;
    DBEdit25->Left = 316;
    DBEdit25->TabOrder = 4;
  }
  // A note of origin "R" keeps the values and orders it came with; its
  // titles can still be browsed.
  const bool naoR = n->FieldByName("ORIGEM")->AsString() != "R";
  // The casts give the list a single element type, which the braces need when the controls are of
  // different classes.
  for (TControl* c : {static_cast<TControl*>(GroupOrdemCompra), static_cast<TControl*>(Panel24),
                      static_cast<TControl*>(b_add_item), static_cast<TControl*>(b_exclui_item),
                      static_cast<TControl*>(B_SelecionarTodos)})
    c->SetEnabled(naoR);
  DBGrid2->SetEnabled(true);
  // The titles can be changed only if both hold: the origin is not "R" and no ICMS credit of fixed
  // assets is flagged.
  for (TSpeedButton* b : {b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento})
    b->SetEnabled(naoR && v_credito_icms_ativo_permanente == 0);

  // Acts as if the clerk had just left the category field, before the category's flags are read.
  DBEdit28Exit(this);
  LeCategoria();
  const bool inserindo = n->State() == dsInsert;
  // Category and currency can be entered only on insertion. The menu colour shows that they are
  // fixed afterwards.
  for (TDBEdit* e : {DBEdit28, DBEdit31}) {
    e->SetEnabled(inserindo);
    e->Color = inserindo ? clWindow : clMenu;
  }
  if (!inserindo) {
    if (DBEdit4->CanFocus())
      DBEdit4->SetFocus();
    else
      PageControl1->SetActivePage(TabSheetDados);
  }
  // Keeps the number as it stood before this edit, so a later change of number can be told.
  // Outside an edit the member is left as it was.
  if (F_Nota_Entrada && F_Nota_Entrada->Q_Nota_Entrada->State() == dsEdit)
    numero_antigo =
        ValorOuZero(F_Nota_Entrada->Q_Nota_Entrada->FieldByName("NOTA_ENTRADA")->Value());
  plano_contas_unificado =
      static_cast<int>(ValorOuZero(ValorConfiguracao("plano_contas_unificado")));
  valida_ordem_compra_animais = true;
  // Takes effect only when the category was enabled above, that is on insertion; for an existing
  // note the focus stays on the number.
  if (DBEdit28->CanFocus()) DBEdit28->SetFocus();
  // Old and new start equal. DBEditValorExit updates only the new ones, so a difference between
  // the two shows that the clerk changed the value.
  new_despesas_acessorias = old_despesas_acessorias =
      ValorOuZero(n->FieldByName("DESPESAS_ACESSORIAS")->Value());
  new_total_produtos = old_total_produtos = ValorOuZero(n->FieldByName("TOTAL_PRODUTOS")->Value());
  new_descontos = old_descontos = ValorOuZero(n->FieldByName("DESCONTOS")->Value());
  // For an entity of type "E" the number is shown and typed without format or mask, which are
  // properties of the list's field and not of this edit.
  if (n->FieldByName("TIPO_ENTIDADE")->AsString() == "E" && F_Nota_Entrada) {
    TField* numero = F_Nota_Entrada->Q_Nota_Entrada->FieldByName("NOTA_ENTRADA");
    numero->DisplayFormat.clear();
    numero->EditMask.clear();
  }
  // The items must be loaded before habilitaDesabilitaCampos, which locks fields according to
  // whether the note has any.
  ReabreItens();
  if (F_Nota_Entrada_Detalhe_Item) F_Nota_Entrada_Detalhe_Item->configurarCampoDesconto("N", 0, 0);
  // A note with items or titles keeps the number, issuer and dates they
  // were made for.
  habilitaDesabilitaCampos();
  ativaDesativaTela(Ativa(n->FieldByName("SITUACAO")->AsString()));
  // Taken once the fields are settled, as the values that a later exit from the model or category
  // field can be compared with.
  v_codigo_modelo_documento_old = n->FieldByName("CODIGO_MODELO_DOCUMENTO")->AsString();
  v_sequencial_categoria_entrada_old = n->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value();
  ErroChaveAcessoSefaz = "N";
  v_ChaveAcessoNfe.clear();
  V_Carrega_CPF_CNPJ = true;
  // The other tabs load last, with the header and the category's flags already in place.
  MostraCabecalhoEListas();
  MostraAnexosEnergia();
  MostraBaixaDivergencias();
  MostraDocumentosRelacionados();
}

void TF_Nota_Entrada_Detalhe::Valor_Total() {
  TQuery* n = Nota();
  // An import note of the CAT 108 rule keeps the total as typed.
  if (!n || !n->Active() || v_nf_importacao_cat108) return;
  // A field can be set only while the dataset is being edited, so entering the total on a note
  // just being browsed opens an edit.
  if (n->State() != dsEdit && n->State() != dsInsert) n->Edit();
  try {
    n->FieldByName("VALOR_TOTAL")->SetValue(TotalNotaEntrada(*n));
  } catch (const Exception&) {
    // The total is only a proposal: a value that cannot be read leaves it 0.
    n->FieldByName("VALOR_TOTAL")->SetValue(0);
  }
}

void TF_Nota_Entrada_Detalhe::DBEditValorExit(TObject* Sender) {
  TQuery* n = Nota();
  // In browse state nothing can have been typed, and going on would open an edit merely by tabbing
  // through the fields.
  if (n->State() != dsEdit && n->State() != dsInsert) return;
  if (Sender == DBEdit7)
    new_total_produtos = ValorOuZero(n->FieldByName("TOTAL_PRODUTOS")->Value());
  if (Sender == DBEdit8) new_descontos = ValorOuZero(n->FieldByName("DESCONTOS")->Value());
  if (Sender == DBEdit9)
    new_despesas_acessorias = ValorOuZero(n->FieldByName("DESPESAS_ACESSORIAS")->Value());
  // No total is proposed until there is a products value: with products 0 and freight 50 the total
  // stays as it is, with products 100 it is worked out again.
  if (ValorOuZero(n->FieldByName("TOTAL_PRODUTOS")->Value()) > 0) Valor_Total();
  // Must follow the new_ members set above. Only products, discounts and other expenses lead to
  // the items' taxes being recalculated; the other four values affect the total alone.
  if (Sender == DBEdit7 || Sender == DBEdit8 || Sender == DBEdit9) RecalculaImpostoItens();
}

// Two questions may keep the screen open, the invoices' sum first and then open divergences;
// answering anything but yes sets caNone and returns before the base class closes anything. The
// sums are compared through Centavos and not as raw doubles, so a tiny floating-point remainder
// does not count as a difference.
void TF_Nota_Entrada_Detalhe::FormClose(TObject* Sender, TCloseAction& Action) {
  TQuery* n = Nota();
  // No invoices at all differ from the total as much as a wrong sum does.
  if (TabInvoice->TabVisible &&
      (valor_total_invoice.IsNull() ||
       Centavos(valor_total_invoice.AsFloat()) !=
           Centavos(ValorOuZero(n->FieldByName("VALOR_TOTAL")->Value()))) &&
      MessageDlg("A soma das despesas por Invoices deverá ser igual ao Valor total da Nota! "
                 "Deseja continuar?",
                 mtConfirmation, mbYesNo) != mrYes) {
    Action = caNone;
    return;
  }
  // During the approval of payable titles this question is skipped. When there is no list screen
  // it is asked.
  if (!(F_Nota_Entrada && F_Nota_Entrada->v_AprovacaoTituloPagar) &&
      n->FieldByName("SITUACAO")->AsString() == "D" &&
      MessageDlg("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?",
                 mtConfirmation, mbYesNo) != mrYes) {
    // The clerk chose to stay and deal with the divergences, so the note is put back into edit.
    if (n->State() != dsEdit && n->State() != dsInsert) n->Edit();
    Action = caNone;
    return;
  }
  TF_DetailGrid2::FormClose(Sender, Action);
  // The base class may refuse the closing too, so Action is tested again before the queries are
  // closed.
  if (Action != caNone) {
    for (TQuery* q : {Q_Item_Entrada, Q_DivergenciaRecepcaoFisica, Q_DivergenciaRecepcaoFisicaDet})
      q->Close();
    // The list shows what was stored.
    n->Close();
    n->Open();
    // Stopped only when the screen really closes; after a refused closing it goes on running.
    TimerSefaz->SetEnabled(false);
  }
}

// Finishes the present note before starting another. The order matters: the closing may leave
// divergences, in which case Abort stops everything below and no new note is begun.
void TF_Nota_Entrada_Detalhe::B_NovoClick(TObject* Sender) {
  TQuery* n = Nota();
  if (Ativa(n->FieldByName("SITUACAO")->AsString())) {
    // These may have been locked by the present note's items or titles and are needed for the next
    // one.
    for (TDBEdit* e : {DBEdit1, DBEdtCNPJPessoa}) e->SetEnabled(true);
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    Edit1->Items.Clear();
    Edit1->SetText("");
    // The note is closed before the next one starts; one left with
    // divergences stays on the screen to be dealt with.
    if (n->FieldByName("DATA_BAIXA_DIVERGENCIA")->IsNull() && b_conferir_nota->Enabled()) {
      b_conferir_notaClick(b_conferir_nota);
      // The situation is read again because the closing just run may have changed it to "D".
      if (n->FieldByName("SITUACAO")->AsString() == "D") {
        if (!EmEdicao(n)) n->Edit();
        Abort();
      }
    }
  }
  // Unlocks the screen before the base class starts the new note, as the one before may have left
  // it disabled.
  ativaDesativaTela(true);
  TF_DetailGrid2::B_NovoClick(Sender);
  DBEdit5->Color = clWindow;
}

}  // namespace vorta
