// The detail screen's life: what creation sets up, the show sequence that
// runs on every opening (and again after "&Novo"), the save, the next note,
// closing and destruction.
#include "frame/Rotinas.h"
#include "frame/RotinasAuditoria.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSessao.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"
#include "platform/ui/Forms.h"

namespace vorta {

using namespace detalhe_entrada;

namespace {

constexpr const char* kSqlFlagsCategoria = R"sql(
SELECT /*PRG #1754*/ CF.OBRIGATORIO_ORDEM_COMPRA, CF.SOLICITAR_BOLETIM_OCORRENCIA,
       CF.VALIDA_COMISSAO, CF.VALIDA_COMISSAO_COMPRA, CF.VALIDA_FECHAMENTO_FRETE_COMPRA,
       CF.NOTA_COMPLEMENTO, CF.OBRIGATORIO_TITULO_PAGAR, CF.EFD_REGISTROC100,
       CF.EXIGE_ORDEM_ABASTECIMENTO, NVL(CF.CONTRATO_DESPESA,0) CONTRATO_DESPESA,
       NVL(CF.REALIZAR_APONTAMENTO_RET_REM, 0) REALIZAR_APONTAMENTO_RET_REM
  FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA CF
 WHERE CF.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA
)sql";

constexpr const char* kSqlWorkflowExibicao = R"sql(
SELECT /*PRG #1754*/ NVL(ATIVO,0) ATIVO FROM VORTA_GER.GRUPO_WORKFLOW W WHERE W.ID_TABELA_BASE = 1
)sql";

// The whole configuration row, for the settings the show asks for.
constexpr const char* kSqlConfiguracaoExibicao = R"sql(
SELECT /*PRG #1754*/ * FROM VORTA.CONFIG_VORTA
)sql";

constexpr const char* kSqlUsuario = R"sql(
select /*PRG #1754*/ user from dual
)sql";

double NumeroExibicao(TDataSet* ds, const char* campo) {
  return ValorOuZero(ds->FieldByName(campo)->Value());
}

void AtivaExibicao(TSpeedButton* b, TMenuItem* item, bool ativo) {
  b->SetEnabled(ativo);
  if (item) item->Enabled = ativo;
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::FormCreate(TObject* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  LblResultadoSefaz->Caption.clear();
  CriaSatelites();
  codigo_fornecedor_pesquisa_lupa = 0;
  GrCusto->Height = TabSheetCusto->Height / 2;
}

void TF_Nota_Entrada_Detalhe_Novo::FormDestroy(TObject* Sender) {
  LiberaSatelites();
  TF_DetailGrid2::FormDestroy(Sender);
}

void TF_Nota_Entrada_Detalhe_Novo::LeFlagsCategoria() {
  auto flags =
      AbreQuery(kSqlFlagsCategoria,
                {{"CATEGORIA", Nota()->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()}});
  if (flags->IsEmpty()) return;
  auto valor = [&](const char* campo) { return ValorOuZero(flags->FieldByName(campo)->Value()); };
  obriga_ordem_compra = flags->FieldByName("OBRIGATORIO_ORDEM_COMPRA")->IsNull()
                            ? 1
                            : static_cast<int>(valor("OBRIGATORIO_ORDEM_COMPRA"));
  solicita_boletim_ocorrencia = static_cast<int>(valor("SOLICITAR_BOLETIM_OCORRENCIA"));
  valida_comissao = valor("VALIDA_COMISSAO") == 1;
  valida_comissao_compra = valor("VALIDA_COMISSAO_COMPRA") == 1;
  valida_fechamento_frete_compra = valor("VALIDA_FECHAMENTO_FRETE_COMPRA") == 1;
  vObrigatorioTituloPagar = static_cast<int>(valor("OBRIGATORIO_TITULO_PAGAR"));
  utiliza_registroc100 = static_cast<int>(valor("EFD_REGISTROC100"));
  exige_ordem_abastecimento = static_cast<int>(valor("EXIGE_ORDEM_ABASTECIMENTO"));
  contrato_despesa = static_cast<int>(valor("CONTRATO_DESPESA"));
  vRealizaApontamentoRetornoNotaRemessa = static_cast<int>(valor("REALIZAR_APONTAMENTO_RET_REM"));
}

void TF_Nota_Entrada_Detalhe_Novo::ConfiguraSolicitante() {
  utiliza_workflow = static_cast<int>(ValorOuZero(LidoNaExibicao("GRUPO_WORKFLOW", [] {
    auto workflow = AbreQuery(kSqlWorkflowExibicao);
    return workflow->IsEmpty() ? Variant(0) : workflow->FieldByName("ATIVO")->Value();
  })));
  panel_Solicitante->SetVisible(utiliza_workflow == 1 && obriga_ordem_compra == 0 &&
                                contrato_despesa == 0);
}

void TF_Nota_Entrada_Detalhe_Novo::ConfiguraPaineisComissao() {
  if (valida_comissao) {
    PnlContaCorrente->Show();
    Pnl_FechamentoComissaEntidade->Hide();
  } else if (valida_comissao_compra || valida_fechamento_frete_compra) {
    PnlContaCorrente->Hide();
    Pnl_FechamentoComissaEntidade->Show();
    Pnl_FechamentoComissaEntidade->Align = alTop;
    lbFechamentoComissaoEntidade->Caption =
        valida_comissao_compra ? "Fechamento Comissão Compra" : "Fechamento Frete Compra";
  } else {
    PnlContaCorrente->Hide();
    Pnl_FechamentoComissaEntidade->Hide();
  }
}

void TF_Nota_Entrada_Detalhe_Novo::ReabreDatasetsDaNota() {
  TQuery* n = Nota();
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  const Variant frete = n->FieldByName("EH_FRETE")->Value();
  Reabre(Q_Parametros, {{"CODIGO_EMPRESA", n->FieldByName("CODIGO_EMPRESA")->Value()}});
  Reabre(Q_NotaEntradaAnexos, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  Reabre(Q_Ordem_Compra_Entregue, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  Reabre(Q_Titulo_Pagar, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  vSelecao = true;
  {
    ScopeExit fim([this] { vSelecao = false; });
    Reabre(Q_Item_Entrada, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  }
  Reabre(Q_Frete_Nota, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  Reabre(Q_Grid_Tributacao, {{"SEQUENCIAL_NOTA_ENTRADA", nota}, {"FRETE", frete}});
  Reabre(qryTipoLigacao);
  Reabre(qryGrupoTensao);
  configuraNotaEnergia();
  if (Q_Grid_Tributacao->Active()) {
    if (TField* f = Q_Grid_Tributacao->FindField("BASE_CALCULO"))
      f->DisplayFormat = "#,###,###,##0.00";
    if (TField* f = Q_Grid_Tributacao->FindField("IMPOSTO_CREDITADO"))
      f->DisplayFormat = "#,###,###,##0.00";
    if (TField* f = Q_Grid_Tributacao->FindField("ALIQUOTA"))
      f->DisplayFormat = "#,###,###,##0.0000";
    if (!Q_Grid_Tributacao->IsEmpty())
      Edit1->SetText(Q_Grid_Tributacao->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString());
  }
  const Variant pais = PaisDaEmpresa(n->FieldByName("CODIGO_EMPRESA")->Value());
  Reabre(Q_Outra_Tributacao,
         {{"SEQUENCIAL_NOTA_ENTRADA", nota}, {"CODIGO_PAIS", pais}, {"FRETE", frete}});
  Reabre(Q_DistribuicaoCusto, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  Reabre(q_DocumentosRelacionados, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  Reabre(Q_TipoDocRelacionados);
}

Variant TF_Nota_Entrada_Detalhe_Novo::LidoNaExibicao(const std::string& Chave,
                                                     const std::function<Variant()>& Le) {
  if (!configuracao_.Lida()) return Le();
  auto it = lidoNaExibicao_.find(Chave);
  if (it == lidoNaExibicao_.end()) it = lidoNaExibicao_.emplace(Chave, Le()).first;
  return it->second;
}

void TF_Nota_Entrada_Detalhe_Novo::FormShow(TObject* Sender) {
  TQuery* n = Nota();
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  lidoNaExibicao_.clear();
  configuracao_.Le(kSqlConfiguracaoExibicao);
  ScopeExit esqueceConfiguracao([this] {
    configuracao_.Esquece();
    lidoNaExibicao_.clear();
  });
  // 1.
  V_Carrega_CPF_CNPJ = false;
  v_credito_icms_ativo_permanente = 0;
  nao_gravou_detalhe = false;
  v_larguracoluna = 193;
  WindowState = wsMaximized;
  OnCommit = [this](bool excluindo) {
    if (!excluindo) GravaLogNumero();
    WebhookReclassificacaoNotaEntrada(excluindo);
  };
  utiliza_registroc100 = vObrigatorioTituloPagar = vRealizaApontamentoRetornoNotaRemessa = 0;
  FirstTabField = DBEdit1;
  vCGCFornecedorold = n->FieldByName("CODIGO_FORNECEDOR")->AsString();
  // 2.
  TF_DetailGrid2::FormShow(Sender);
  // 3.
  quebraPeso = utilizaQuantidadeCaixa = vNFE_Produtor_Rural = 0;
  auxT = n->State() == dsInsert ? 0 : 1;
  v_codigo_cliente_old = NumeroExibicao(n, "CODIGO_CLIENTE");
  v_codigo_fornecedor_old = NumeroExibicao(n, "CODIGO_FORNECEDOR");
  GERAR_ITEM_ENTRADA = static_cast<int>(ValorOuZero(configuracao_.Valor("GERAR_ITEM_ENTRADA")));
  // The category's freight type and modality are defaults for a change of
  // category or model: the show's own run of the category rules compares
  // with the note being opened, never with the note the screen showed
  // before, so a stored choice is not overwritten by merely opening it.
  v_codigo_modelo_documento_old = Texto(n, "CODIGO_MODELO_DOCUMENTO");
  v_sequencial_categoria_entrada_old = NumeroExibicao(n, "SEQUENCIAL_CATEGORIA_ENTRADA");
  // 4 to 6.
  ReabreDatasetsDaNota();
  // 7.
  const bool temDocumentos = !Vazio(q_DocumentosRelacionados);
  if (temDocumentos) {
    dbcomboTipo->SetEnabled(false);
    checkRateioManual->SetEnabled(false);
  } else {
    const bool ne = Texto(n, "TIPO_DOCUMENTOS_RELACIONADOS") == "NE";
    checkRateioManual->SetVisible(ne);
    checkRateioManual->SetEnabled(ne);
  }
  if (TcxGridDBColumn* c = view_DocRelacionados->GetColumnByFieldName("VALOR_RATEIO"))
    c->Visible = NumeroExibicao(n, "RATEIO_MANUAL") != 0;
  const std::string situacao = Texto(n, "SITUACAO");
  HabilitaControles(tsDocumentosRelacionados, situacao != "F" && situacao != "C");
  // 8.
  const bool custoAutomatico = !Vazio(Q_DistribuicaoCusto) &&
                               Q_DistribuicaoCusto->FindField("ORIGEM") &&
                               Q_DistribuicaoCusto->FieldByName("ORIGEM")->AsString() == "A";
  AtivaExibicao(b_ExcluiCusto, MenuItem5, !custoAutomatico);
  Reabre(Q_Total_Custo, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  Reabre(Q_NotaEntradaInvoice, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  // 9.
  if (!Trim(Edit1->Text()).empty() && n->State() == dsEdit && Edit1->CanFocus())
    Edit1Exit(Edit1);
  else
    Label32->Caption.clear();
  // 10.
  PageControl1->SetActivePage(TabSheetItens);
  pgcConferencia->SetActivePageIndex(0);
  // 11.
  const bool complemento = ValorOuZero(configuracao_.Valor("VISUALIZA_NUMERO_COMPLEMENTO")) == 1;
  DBEdit30->SetVisible(complemento);
  lbComplemento->SetVisible(complemento);
  const bool documento = ValorOuZero(configuracao_.Valor("Documento_Nota_Entrada")) == 1;
  DBEdit25->SetVisible(documento);
  lbDocumento->SetVisible(documento);
  DBEdit25->TabOrder = documento ? DBEdit30->TabOrder - 1 : DBEdit25->TabOrder;
  if (!documento) DBEdit30->Left = DBEdit25->Left;
  tbsContabil->TabVisible = ValorOuZero(configuracao_.Valor("Utiliza_Objeto_Custo_Entrada")) == 1;
  // 12. The instalment buttons take the note's origin from AtivaVencimento.
  const bool reaberta = Texto(n, "ORIGEM") == "R";
  AtivaVencimento(b_add_vencimento, AdicionaVencimento1, true);
  AtivaVencimento(b_modifica_vencimento, ModificaVencimento1, true);
  AtivaVencimento(b_exclui_vencimento, ExcluiVencimento1, true);
  grd_Titulo_Pagar->SetEnabled(true);
  GroupBox1->SetEnabled(!reaberta);
  b_add_item->SetEnabled(!reaberta);
  b_exclui_item->SetEnabled(!reaberta);
  // 13.
  DBEdit28Exit(this);
  // 14.
  const bool insercao = n->State() == dsInsert;
  if (insercao) {
    for (TDBEdit* e : {DBEdit28, DBEdit31}) {
      e->SetEnabled(true);
      e->Color = clWindow;
    }
    b_categoria->SetEnabled(true);
    b_indice->SetEnabled(true);
    for (TWinControl* c : std::initializer_list<TWinControl*>{
             DBEdit28, DBEdtCNPJPessoa, DBEdit4, DBEdit25, DBEdit30, dbNFOrigem, dbSerieOrigem})
      if (c->CanFocus()) {
        c->SetFocus();
        break;
      }
  } else {
    DBEdit28->SetEnabled(false);
    DBEdit28->Color = clMenu;
    b_categoria->SetEnabled(false);
    if (DBEdit4->CanFocus()) {
      DBEdit4->SetFocus();
    } else {
      PageControl1->SetActivePage(TabSheetItens);
      if (TabSheetItens->CanFocus()) TabSheetItens->SetFocus();
    }
    DBEdit31->SetEnabled(false);
    DBEdit31->Color = clMenu;
    b_indice->SetEnabled(false);
  }
  // 15.
  b_baixar->SetEnabled(situacao == "V");
  b_reabrir->SetEnabled(false);
  BaixarDivergncias1->Enabled = situacao == "V";
  ReabrirDivergncias1->Enabled = false;
  b_conferir_nota->SetEnabled(situacao != "C" && situacao != "R");
  FecharNota1->Enabled = b_conferir_nota->Enabled();
  AtivaExibicao(btnProtocolo, Protocolo1, situacao == "F");
  // 16.
  if (n->State() == dsEdit) numero_antigo = n->FieldByName("NOTA_ENTRADA")->Value();
  // 17.
  const Variant dataCusto = configuracao_.Valor("Data_Sistema_Custo_NE");
  if (n->State() == dsInsert) {
    GrCusto->SetVisible(!dataCusto.IsNull());
    if (!dataCusto.IsNull()) {
      grd_Titulo_Pagar->SetEnabled(true);
      AtivaVencimento(b_add_vencimento, AdicionaVencimento1, false);
      AtivaVencimento(b_modifica_vencimento, ModificaVencimento1, false);
      AtivaVencimento(b_exclui_vencimento, ExcluiVencimento1, false);
    }
  } else {
    GrCusto->SetVisible(!dataCusto.IsNull() && !n->FieldByName("DATA_ENTRADA")->IsNull() &&
                        dataCusto.AsDateTime() <= n->FieldByName("DATA_ENTRADA")->AsDateTime());
  }
  // 18.
  plano_contas_unificado =
      static_cast<int>(ValorOuZero(configuracao_.Valor("plano_contas_unificado")));
  const bool unificado = plano_contas_unificado == 1;
  pnDistribuicaoFinanceiraTopo->SetVisible(unificado && !TabSheetItens->TabVisible);
  L_Empenho->Caption = unificado ? "Conta Contábil" : "Empenho";
  if (TcxGridDBColumn* c = view_DistribuicaoCusto->GetColumnByFieldName("DESCRICAO_EMPENHO"))
    c->Caption = L_Empenho->Caption;
  for (const char* campo : {"CONTA", "DESCRICAO_CONTA_CONTABIL"})
    if (TcxGridDBColumn* c = view_DistribuicaoCusto->GetColumnByFieldName(campo))
      c->Visible = !unificado;
  if (n->State() == dsEdit && unificado)
    verifica_conta_contabil(n->FieldByName("CODIGO_EMPENHO")->Value());
  // 19 to 21.
  LeFlagsCategoria();
  SpeedButton8->SetEnabled(n->State() == dsEdit && solicita_boletim_ocorrencia == 1);
  SpeedButton9->SetEnabled(n->State() == dsEdit && solicita_boletim_ocorrencia == 1);
  ConfiguraSolicitante();
  // 22.
  if (tbsTransporte->TabVisible) exibePlaca(NumeroExibicao(n, "UTILIZA_PLACA") == 1);
  // 23.
  ConfiguraPaineisComissao();
  // 24.
  Reabre(Q_BO, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  Reabre(Q_OrdemAbastecimento, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  Reabre(qryOrdCompAnimais, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  valida_ordem_compra_animais = true;
  // 25.
  new_despesas_acessorias = old_despesas_acessorias = NumeroExibicao(n, "DESPESAS_ACESSORIAS");
  new_total_produtos = old_total_produtos = NumeroExibicao(n, "TOTAL_PRODUTOS");
  new_descontos = old_descontos = NumeroExibicao(n, "DESCONTOS");
  // 26.
  configurarCampoDesconto("N", 0, 0);
  // 27.
  const bool paraguai =
      lista_->Q_ConfigVorta->Active() &&
      ValorOuZero(lista_->Q_ConfigVorta->FieldByName("CODIGO_PAIS_EMPRESA")->Value()) == 5860;
  if (paraguai)
    if (TcxGridDBColumn* c = view_ItensEntrada->GetColumnByFieldName("VALOR_TOTAL"))
      c->Caption = "IVA";
  grpICMS->Caption = paraguai ? "IVA" : "ICMS/IPI/PIS/COFINS/ISS";
  // 28.
  if (Texto(n, "TIPO_ENTIDADE") == "E") {
    TField* numero = n->FieldByName("NOTA_ENTRADA");
    numero->DisplayFormat.clear();
    numero->EditMask.clear();
  }
  // 29.
  Reabre(Q_VerificaNotasReferenciadas, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  if (n->FieldByName("SEQUENCIAL_CARTA_FRETE")->IsNull()) {
    Q_CartaFrete->Close();
    gbCartaFrete->Hide();
  } else {
    Reabre(Q_CartaFrete,
           {{"SEQUENCIAL_CARTA_FRETE", n->FieldByName("SEQUENCIAL_CARTA_FRETE")->Value()}});
    gbCartaFrete->Show();
  }
  // 30, 31.
  AjustaCamposTransparentes();
  verificaWorkflow();
  habilitaDesabilitaCampos();
  ativaDesativaTela(situacao != "F" && situacao != "C" && situacao != "R" && situacao != "O");
  exibePageControlInferior();
  Reabre(Q_EspecieSerie, {{"CODIGO", n->FieldByName("CODIGO_MODELO_DOCUMENTO")->Value()}});
  // 32.
  if (GRB_RegraFinanceira->Visible()) cxDB_RegraFinanceira->SetEnabled(!boletimPagoCartao(nota));
  // 33.
  v_codigo_modelo_documento_old = Texto(n, "CODIGO_MODELO_DOCUMENTO");
  v_sequencial_categoria_entrada_old = NumeroExibicao(n, "SEQUENCIAL_CATEGORIA_ENTRADA");
  ErroChaveAcessoSefaz = "N";
  v_ChaveAcessoNfe.clear();
  SBResultadoSefazOk->Hide();
  SBResultadoSefazErro->Hide();
  SBSinconizaSEFAZ->SetEnabled(false);
  SBConsultaSEFAZ->SetEnabled(false);
  // 34.
  ExibePainelConsultaChave();
  ExibeHistoricoOC();
  VerificaPropriedadeRural();
  // 35.
  if (encontrouDivergencia) {
    PageControl1->SetActivePage(TabSheetConferencia);
    PageControl1Change(PageControl1);
  }
  // 36, 37.
  V_Carrega_CPF_CNPJ = true;
  if (Texto(n, "SITUACAO_NOTA") == "O") {
    habilitaTela(false);
    ativaDesativaTela(false);
    b_conferir_nota->Caption = "&Fechar Nota";
    FecharNota1->Caption = "Fechar Nota";
  } else {
    habilitaTela(true);
  }
  // The number focused at step 14 is locked at step 30 once the note has
  // items or titles: the focus then goes on to the items tab, as it does
  // when the number is locked from the start, rather than staying on a
  // control that cannot hold it.
  if (!insercao) {
    TWinControl* foco = ActiveControl();
    if ((!foco || !foco->CanFocus()) && TabSheetItens->CanFocus()) TabSheetItens->SetFocus();
  }
  // 38.
  if (NotaGeradaImportacao && contrato_despesa == 1) {
    EditaNota(n);
    n->FieldByName("NUMERO_TITULO")->SetAsString(lista_->v_numero_titulo);
    edtParcelaExit(edtParcela);
  }
}

void TF_Nota_Entrada_Detalhe_Novo::B_GravaClick(TObject* Sender) {
  // Closing the note posts it before the save does: one question each.
  TF_Nota_Entrada_Novo::TGravacaoNota gravacao(lista_);
  TPressaoFechamento pressao(*this);
  TQuery* n = Nota();
  // A note closed, cancelled or denied is saved as it stands: the database
  // check would give it the situation of an open note's closing (a
  // cancelled note turned closed).
  const std::string guardada = Texto(n, "SITUACAO");
  const bool aberta = guardada != "F" && guardada != "C" && guardada != "R";
  // The requester is asked for before the database check, which closes a
  // sound note: a refused save leaves the note as it was, open and
  // unvalidated, instead of closing it without a requester.
  if (aberta && GroupBox1->Visible() && panel_Solicitante->Visible() &&
      Vazio(Q_Ordem_Compra_Entregue) && n->FieldByName("CODIGO_FUNCIONARIO")->IsNull()) {
    PageControl1->SetActivePageIndex(0);
    Recusa("Informe o solicitante da ordem de compra!", mtError, DBEdit11);
  }
  // Whether the save closes the note is judged on the note as it stood
  // when the clerk pressed it. An open note the close button takes is closed
  // by the button alone: the database check run here first would give it
  // "F" already, and the save would then store it closed past everything
  // the closing checks (the key at SEFAZ, a finished inventory) and writes
  // (the returned lots' marks, the manifest, the reclassification's
  // "I"), with the divergences shown twice besides. The closing runs that
  // check itself; a refusal of it stops the save with its message.
  const bool fecha = aberta && n->FieldByName("DATA_BAIXA_DIVERGENCIA")->IsNull() &&
                     b_conferir_nota->Enabled();
  if (aberta && !fecha) Verifica_Divergencia();
  const std::string situacao = Texto(n, "SITUACAO");
  if (situacao != "F" && situacao != "C" && situacao != "R") {
    if (DBEdit1->Enabled() && DBEdit1->CanFocus()) DBEdit1->SetFocus();
    // The close saves the clerk's changes first: a changed number is told
    // in the audit by that save's commit (GravaLogNumero).
    if (fecha) b_conferir_nota->Click();
  }
  TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Nota_Entrada_Detalhe_Novo::GravaLogNumero() {
  // Written by the commit that stores the new number, whichever save it is
  // (the close's, a tab's or the base save), so a save that fails leaves no
  // line telling of a change that did not happen, and a number stored once
  // is told once. Only a note that was shown as stored has an old number.
  TQuery* n = Nota();
  if (numero_antigo.IsNull() || auxT != 1) return;
  TField* numero = n->FieldByName("NOTA_ENTRADA");
  const Variant guardado = numero->OldValue();
  if (guardado.IsNull() || numero->Value() == guardado) return;
  auto usuario = AbreQuery(kSqlUsuario);
  Usuario = usuario->Fields(0)->AsString();
  Log_Vorta = "(Alteração) Numero Antigo da Nota: " + guardado.AsString() + " - " +
              "Numero Novo da Nota: " + numero->AsString() + " - Usuário: " + Usuario +
              " - Data: " + DateToStr(DataHoraServidor());
  GravaLogAuditoria(Log_Vorta, "update", "F_Nota_Entrada_Detalhe");
}

void TF_Nota_Entrada_Detalhe_Novo::B_NovoClick(TObject* Sender) {
  TF_Nota_Entrada_Novo::TGravacaoNota gravacao(lista_);
  TPressaoFechamento pressao(*this);
  TQuery* n = Nota();
  const std::string situacao = Texto(n, "SITUACAO");
  if (situacao != "F" && situacao != "C" && situacao != "R") {
    DBEdit1->SetEnabled(true);
    DBEdtCNPJPessoa->SetEnabled(true);
    if (DBEdtCNPJPessoa->CanFocus()) DBEdtCNPJPessoa->SetFocus();
    Edit1->SetText("");
    if (n->FieldByName("DATA_BAIXA_DIVERGENCIA")->IsNull() && b_conferir_nota->Enabled())
      b_conferir_nota->Click();
    if (Texto(n, "SITUACAO") == "D") {
      EditaNota(n);
      Abort();
    }
  }
  ativaDesativaTela(true);
  numero_antigo = Variant();
  TF_DetailGrid2::B_NovoClick(Sender);
  DBEdit5->Color = clWindow;
}

void TF_Nota_Entrada_Detalhe_Novo::FormClose(TObject* Sender, TCloseAction& Action) {
  TQuery* n = Nota();
  // Compared to the cent, as the footer compares them: a sum of float
  // amounts is seldom exactly the total it equals.
  const Variant total = n->FieldByName("VALOR_TOTAL")->Value();
  const bool difere = valor_total_invoice.IsNull() || total.IsNull()
                          ? !(valor_total_invoice.IsNull() && total.IsNull())
                          : Centavos(valor_total_invoice.AsFloat()) != Centavos(total.AsFloat());
  if (TabInvoice->TabVisible && difere &&
      MessageDlg(
          "A soma das despesas por Invoices deverá ser igual ao Valor total da Nota! Deseja continuar?",
          mtConfirmation, mbYesNo) != mrYes) {
    Action = caNone;
    return;
  }
  if (!lista_->v_AprovacaoTituloPagar && Texto(n, "SITUACAO") == "D" &&
      MessageDlg("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?",
                 mtConfirmation, mbYesNo) != mrYes) {
    EditaNota(n);
    Action = caNone;
    return;
  }
  TF_DetailGrid2::FormClose(Sender, Action);
  for (TQuery* q : {Q_Item_Entrada, Q_DivergenciaRecepcaoFisica, Q_DivergenciaRecepcaoFisicaDet})
    q->Close();
  if (Action != caNone) {
    // The list shows what was saved.
    n->Close();
    n->Open();
  }
  TimerSefaz->SetEnabled(false);
}

}  // namespace vorta
