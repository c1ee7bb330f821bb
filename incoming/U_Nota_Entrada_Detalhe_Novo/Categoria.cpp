// What the note's category and document model decide: the issuer kind,
// the own numbering, the default model, species and series, which tabs and
// header groups exist, and the transport and energy pages. The show
// sequence runs the category exit on every opening, so these rules also
// set the screen up for the note opened.
#include "frame/C_PesquisaGlobal.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "incoming/CamposCabecalhoNotaEntrada.h"
#include "incoming/DocumentosRelacionadosNota.h"
#include "incoming/FechamentoCompraNotaEntrada.h"
#include "incoming/RegrasCabecalhoNotaEntrada.h"
#include "incoming/TransporteEnergiaNotaEntrada.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"

namespace vorta {

using namespace campos_nota_entrada;

using namespace detalhe_entrada;

namespace {

// The bound company matters after the query runs too: DBEdit28Exit compares this parameter with
// the note's company to decide whether the open row can be reused. A company without an XML
// version is read as 3.10.
constexpr const char* kSqlParametros = R"sql(
SELECT /*PRG #1754*/ P.SERIE_MATERIA_PRIMA, P.ESPECIE_MATERIA_PRIMA, P.CONTROLA_NUMERACAO_NOTA,
       P.ESPECIE_DEVOLUCAO_SAIDA, P.SERIE_DEVOLUCAO_SAIDA, P.SERIE_NFE_ENT_PRODUTOR_RURAL,
       P.ESPECIE_NFE_ENT_PRODUTOR_RURAL, P.FECHAMENTO_FRETE_FATURAMENTO, P.LIMITE_QUEBRA_PESO,
       NVL(P.VERSAO_XML_NFE, '3.10') VERSAO_XML_NFE
  FROM VORTA_VEN.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// SERIE_FORMATADA is null when the model has no format, so callers test FORMATO_SERIE before
// copying it. With SERIE_PADRAO 1 and format 000 the row gives 1 and 001. TO_NUMBER needs a
// numeric default series wherever a format is set.
constexpr const char* kSqlEspecieSerie = R"sql(
SELECT M.ESPECIE_PADRAO, M.SERIE_PADRAO,
       DECODE(M.FORMATO_SERIE, NULL, NULL,
              LTRIM(TO_CHAR(TO_NUMBER(M.SERIE_PADRAO), M.FORMATO_SERIE))) SERIE_FORMATADA,
       M.FORMATO_SERIE
  FROM VORTA_FIS.MODELO_DOCUMENTO_EFD M
 WHERE M.CODIGO = :CODIGO
)sql";

// The null row gives the list a blank choice, so a destination state can be taken back. Oracle
// sorts nulls last in ascending order, so the blank comes after the states.
constexpr const char* kSqlUF = R"sql(
SELECT UF FROM VORTA_MAT.ESTADO
UNION ALL
SELECT NULL UF FROM DUAL
 ORDER BY 1
)sql";

// The category's whole row, active or not, with its default model.
constexpr const char* kSqlCategoriaCompleta = R"sql(
SELECT T.*, M.CODIGO CODIGO_MODELO, M.DESCRICAO DESCRICAO_MODELO,
       DECODE(M.FORMATO_SERIE, NULL, M.SERIE_PADRAO,
              LTRIM(TO_CHAR(TO_NUMBER(M.SERIE_PADRAO), M.FORMATO_SERIE))) SERIE_MODELO
  FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA T, VORTA_FIS.MODELO_DOCUMENTO_EFD M
 WHERE T.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA
   AND M.ID_MODELO_DOCUMENTO_EFD (+) = T.ID_MODELO_DOCUMENTO_EFD
)sql";

constexpr const char* kSqlModelo = R"sql(
SELECT /*PRG #1754*/ Descricao, id_modelo_documento_efd
  FROM VORTA_fis.modelo_documento_efd
 WHERE codigo = :codigo
)sql";

// LTRIM drops the leading blank that TO_CHAR leaves for the sign: series 1 with format 000 gives
// 001, not a blank followed by 001. A series that is not a number makes TO_NUMBER raise a database
// error.
constexpr const char* kSqlFormataSerie = R"sql(
SELECT LTRIM(TO_CHAR(TO_NUMBER(:SERIE), :FORMATO)) SERIE FROM DUAL
)sql";

// A flag is on only at exactly 1; other numbers count as off.
bool Um(TDataSet& ds, const char* campo) {
  return ValorOuZero(ds.FieldByName(campo)->Value()) == 1;
}
// The codes are compared as text, so they must match exactly. The answer decides three things:
// whether the transport tab shows, whether freight fields are cleared on a change of model, and
// whether the category governs the transport panel.
bool ModeloTransporte(const std::string& m) { return m == "57" || m == "63" || m == "67"; }

void Habilita(TWinControl* e, bool ativo) {
  e->SetEnabled(ativo);
  e->Color = ativo ? clWindow : clMenu;
}

}  // namespace

// Only the SQL texts are set here and nothing is opened. The exits and configuration methods below
// open these queries through Reabre with the note's current values, so this must run before any of
// them.
void TF_Nota_Entrada_Detalhe_Novo::CriaDatasetsCabecalho() {
  Q_Parametros->SQL.SetText(kSqlParametros);
  Q_EspecieSerie->SQL.SetText(kSqlEspecieSerie);
  Q_NumeroNFe->SQL.SetText(kSqlNumeroNFeNotaEntrada);
  Q_UF->SQL.SetText(kSqlUF);
  qryTipoLigacao->SQL.SetText(kSqlTiposLigacaoEnergia);
  qryGrupoTensao->SQL.SetText(kSqlGruposTensaoEnergia);
  Q_ModalidadeFrete->SQL.SetText(kSqlModalidadeFrete);
  Q_ModalidadeTransporte->SQL.SetText(kSqlModalidadesCategoria);
  Q_TipoDocRelacionados->SQL.SetText(kSqlTipoDocumentosRelacionados);
}

// The flag is read from the category table on each call, using the category now on the note, so
// the answer does not depend on DBEdit28Exit having run since the category changed.
bool TF_Nota_Entrada_Detalhe_Novo::validar_emissao_compra() {
  return ValorOuZero(
             BuscaValorCampo("VORTA_MAT.CATEGORIA_NOTA_ENTRADA", "VALIDAR_EMISSAO_ORDEM_COMPRA",
                             "SEQUENCIAL_CATEGORIA_ENTRADA",
                             Nota()->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value())) == 1;
}

// The number is looked up by company, species and series together, so the caller must have settled
// the last two first. ConfiguraEmitentePorCategoria writes both to the note before it asks.
Variant TF_Nota_Entrada_Detalhe_Novo::ProximoNumeroNota(const Variant& empresa,
                                                        const Variant& especie,
                                                        const Variant& serie) {
  auto q = AbreQuery(kSqlProximoNumeroNotaPropria,
                     {{"CODIGO_EMPRESA", empresa}, {"ESPECIE", especie}, {"SERIE", serie}});
  return q->FieldByName("NOTA_SAIDA")->Value();
}

// The date is taken as it stands in the editor, not from the note's field.
bool TF_Nota_Entrada_Detalhe_Novo::aplicaRegraFinanceira() {
  return DevolucaoFinanceira(DBDateEdit1->Text());
}

void TF_Nota_Entrada_Detalhe_Novo::DBDateEdit1Exit(TObject*) {
  GRB_RegraFinanceira->SetVisible(aplicaRegraFinanceira());
}

void TF_Nota_Entrada_Detalhe_Novo::b_categoriaClick(TObject*) {
  TQuery* n = Nota();
  EditaNota(n);
  n->FieldByName("CODIGO_FUNCIONARIO")->Clear();
  n->FieldByName("NOME")->Clear();
  // The search is opened only when the category field can take the focus; on a screen where it
  // cannot, the choice could not be made by typing either.
  if (!DBEdit28->CanFocus()) return;
  DBEdit28->SetFocus();
  F_PesquisaGlobal->Query->SQL.SetText(kSqlPesquisaCategoriaEntrada);
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = false;
  const Variant categoria = F_PesquisaGlobal->Open();
  if (categoria.IsNull()) return;
  n->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->SetValue(categoria);
  // Setting the field from code does not leave the control, so its exit is run by hand. Passing
  // DBEdit28 as sender also makes step 35 move the focus onward, as after typing.
  DBEdit28Exit(DBEdit28);
}

// Expects the note to be in editing already, since it writes to the fields without calling
// EditaNota. The plain default series goes in first and the formatted one then replaces it, so a
// model without a format still gets its series. With comEspecie false the note's species is left
// alone.
void TF_Nota_Entrada_Detalhe_Novo::AplicaSerieDoModelo(bool comEspecie) {
  TQuery* n = Nota();
  Reabre(Q_EspecieSerie, {{"CODIGO", n->FieldByName("CODIGO_MODELO_DOCUMENTO")->Value()}});
  if (Vazio(Q_EspecieSerie)) return;
  if (!Q_EspecieSerie->FieldByName("SERIE_PADRAO")->IsNull())
    n->FieldByName("SERIE")->SetValue(Q_EspecieSerie->FieldByName("SERIE_PADRAO")->Value());
  if (comEspecie && !Q_EspecieSerie->FieldByName("ESPECIE_PADRAO")->IsNull())
    n->FieldByName("ESPECIE")->SetValue(Q_EspecieSerie->FieldByName("ESPECIE_PADRAO")->Value());
  // Both values are needed: with a format but no default series, SERIE_FORMATADA is null and would
  // wipe the series the note already has.
  if (!Q_EspecieSerie->FieldByName("FORMATO_SERIE")->IsNull() &&
      !Q_EspecieSerie->FieldByName("SERIE_PADRAO")->IsNull())
    n->FieldByName("SERIE")->SetValue(Q_EspecieSerie->FieldByName("SERIE_FORMATADA")->Value());
}

// Steps 1 and 2 run for a note that is merely being viewed; from step 3 on fields are written, so
// the note must be in insert or edit. The order matters: the group, issuer and numbering methods
// leave values that later steps read or replace, and the previous category is remembered only near
// the end, after the transport panel has compared against it.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit28Exit(TObject* Sender) {
  TQuery* n = Nota();
  const Variant categoria = n->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value();
  // 1, 2. The show has just read the company's parameters (the show's
  // configuration row stands for it being under way).
  const Variant empresa = n->FieldByName("CODIGO_EMPRESA")->Value();
  TParam* empresaLida = Q_Parametros->Params.FindParam("CODIGO_EMPRESA");
  if (!(configuracao_.Lida() && Q_Parametros->Active() && empresaLida &&
        empresaLida->Value() == empresa))
    Reabre(Q_Parametros, {{"CODIGO_EMPRESA", empresa}});
  auto cabeca = AbreQuery(kSqlCategoriaEntradaBoletim, {{"CODIGO_CATEGORIA", categoria}});
  if (!cabeca->IsEmpty()) {
    // True when the category does not print the return note; the linking and unlinking of reports
    // receives this value. It is set before the editing test, so it also holds for a note only
    // being viewed. A category that is not found leaves the three values as they were.
    v_atualiza_boletim = ValorOuZero(cabeca->FieldByName("IMPRIME_NOTA_DEVOLUCAO")->Value()) == 0;
    NFE_transferenciaICMS = cabeca->FieldByName("NOTA_TRANSFERENCIA_ICMS")->Value();
    NFeEstorno = cabeca->FieldByName("NFE_ESTORNO")->Value();
  }
  // 3.
  if (!EmEdicao(n)) return;
  // Taken once, because the steps below use it to separate proposals for a new note from values a
  // stored note must keep.
  const bool inserindo = n->State() == dsInsert;
  // 4.
  tsDocumentosRelacionados->TabVisible = false;
  // 5.
  if (inserindo || !(categoria == n->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->OldValue())) {
    // A stored note whose category has not changed skips this query, so it keeps its category name
    // even if the query would no longer return that category. A new or changed category that is
    // not returned has its name cleared.
    auto nome =
        AbreQuery(kSqlCategoriaEntradaPermitida, {{"Sequencial_Categoria_Entrada", categoria}});
    if (!nome->IsEmpty()) {
      n->FieldByName("NOME_CATEGORIA")->SetValue(nome->FieldByName("DESCRICAO")->Value());
      n->FieldByName("CATEGORIA_NOTA_COMPLEMENTO")
          ->SetValue(nome->FieldByName("NOTA_COMPLEMENTO")->Value());
    } else {
      n->FieldByName("NOME_CATEGORIA")->Clear();
      n->FieldByName("CATEGORIA_NOTA_COMPLEMENTO")->Clear();
    }
  }
  // 6.
  auto cat = AbreQuery(kSqlCategoriaCompleta, {{"CATEGORIA", categoria}});
  // Settled before the return below, so that an unknown category resets it to 0 instead of keeping
  // the former category's answer.
  vInformarQtdeAuxMovEstoque = lista_->vCalculoFaturamento == "METODO_M" && !cat->IsEmpty()
                                   ? cat->FieldByName("INFORMAR_QTDE_AUX_MOV_ESTOQUE")->Value()
                                   : Variant(0);
  // Without a category row there are no rules to apply: steps 7 to 36 are skipped and the screen
  // stays as the last category set it, except for the related documents tab, already hidden in
  // step 4.
  if (cat->IsEmpty()) return;
  TDataSet& c = *cat;
  // 7.
  vNFE_Produtor_Rural = static_cast<int>(ValorOuZero(c.FieldByName("NFE_PRODUTOR_RURAL")->Value()));
  utiliza_registroc100 = static_cast<int>(ValorOuZero(c.FieldByName("EFD_REGISTROC100")->Value()));
  vObrigatorioTituloPagar =
      static_cast<int>(ValorOuZero(c.FieldByName("OBRIGATORIO_TITULO_PAGAR")->Value()));
  vRealizaApontamentoRetornoNotaRemessa =
      static_cast<int>(ValorOuZero(c.FieldByName("REALIZAR_APONTAMENTO_RET_REM")->Value()));
  utilizaQuantidadeCaixa =
      static_cast<int>(ValorOuZero(c.FieldByName("UTILIZA_QUANTIDADE_CAIXA")->Value()));
  valida_comissao = Um(c, "VALIDA_COMISSAO");
  valida_comissao_compra = Um(c, "VALIDA_COMISSAO_COMPRA");
  valida_fechamento_frete_compra = Um(c, "VALIDA_FECHAMENTO_FRETE_COMPRA");
  FsolicitarBoletimOcorrencia = ValorOuZero(c.FieldByName("SOLICITAR_BOLETIM_OCORRENCIA")->Value());
  // 8.
  if (inserindo) {
    // Copied for a new note only; a stored note keeps what was saved with it, even if the category
    // has been changed since.
    n->FieldByName("EH_FRETE")->SetValue(c.FieldByName("FRETE")->Value());
    n->FieldByName("CREDITO_CIAP")->SetValue(c.FieldByName("CREDITO_CIAP")->Value());
    n->FieldByName("EXIGE_OS_MNT_APLICACAO_DIRETA")
        ->SetValue(c.FieldByName("EXIGE_OS_MNT_APLICACAO_DIRETA")->Value());
  }
  // 9.
  n->FieldByName("IMPRIME_NOTA")->SetValue(c.FieldByName("IMPRIME_NOTA_DEVOLUCAO")->Value());
  // 10.
  if (inserindo) {
    n->FieldByName("CODIGO_MODELO_DOCUMENTO")->SetValue(c.FieldByName("CODIGO_MODELO")->Value());
    n->FieldByName("DESCRICAO_MODELO_DOCUMENTO")
        ->SetValue(c.FieldByName("DESCRICAO_MODELO")->Value());
    n->FieldByName("ID_MODELO_DOCUMENTO_EFD")
        ->SetValue(c.FieldByName("ID_MODELO_DOCUMENTO_EFD")->Value());
    n->FieldByName("SERIE")->SetValue(c.FieldByName("SERIE_MODELO")->Value());
    // Recording the proposed model as the previous one means that leaving the model field without
    // changing it is not taken for a change, so DBEdtModeloDocumentoExit does not rework the
    // transport tab.
    v_codigo_modelo_documento_old = Texto(n, "CODIGO_MODELO_DOCUMENTO");
  }
  // 11.
  ExibeChaveAcesso();
  // 12.
  v_credito_icms_ativo_permanente =
      static_cast<int>(ValorOuZero(c.FieldByName("CREDITO_ICMS_ATIVO_PERMANENTE")->Value()));
  // 13.
  auto parametro = [this](const char* campo) {
    // A company without a parameters row gives null values here instead of a read from an empty
    // dataset.
    return Vazio(Q_Parametros) ? Variant() : Q_Parametros->FieldByName(campo)->Value();
  };
  if (vNFE_Produtor_Rural == 1) {
    Reabre(Q_Parametros, {{"CODIGO_EMPRESA", n->FieldByName("CODIGO_EMPRESA")->Value()}});
    n->FieldByName("ESPECIE")->SetValue(parametro("ESPECIE_NFE_ENT_PRODUTOR_RURAL"));
    n->FieldByName("SERIE")->SetValue(parametro("SERIE_NFE_ENT_PRODUTOR_RURAL"));
  }
  // 14.
  const bool creditoAtivo = Um(c, "CREDITO_ICMS_ATIVO_PERMANENTE");
  for (TDBEdit* e : {DBEdit_TotalProdutos, DBEdit8, DBEdit_DespesasAcessorias, DBEdit_ValorServico,
                     DBEdit_ValorTotal})
    Habilita(e, !creditoAtivo);
  // Disabling the editors alone would leave amounts typed under another category on the note, so
  // the five totals are also set to zero.
  if (creditoAtivo)
    for (const char* campo :
         {"TOTAL_PRODUTOS", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_SERVICO", "VALOR_TOTAL"})
      n->FieldByName(campo)->SetValue(0);
  // The two tests differ for values other than 0 and 1. At 0 titles can be added and at 1 they
  // cannot; at 2 the totals above stay editable, because Um accepts only 1, yet the title buttons
  // are still off.
  const bool titulos = !creditoAtivo && v_credito_icms_ativo_permanente == 0;
  AtivaVencimento(b_add_vencimento, AdicionaVencimento1, titulos);
  AtivaVencimento(b_modifica_vencimento, ModificaVencimento1, titulos);
  AtivaVencimento(b_exclui_vencimento, ExcluiVencimento1, titulos);
  // The grid itself stays enabled, so existing titles can still be browsed when the buttons are
  // off.
  grd_Titulo_Pagar->SetEnabled(true);
  // 15, 16.
  PnRecepcao->SetVisible(Um(c, "SOLICITA_NUMERO_RECEPCAO"));
  Estoque = c.FieldByName("ESTOQUE")->Value();
  // A freight note lists the goods notes whose freight it carries, on every
  // showing and edit.
  TabSheetFrete->TabVisible = Um(c, "FRETE");
  // 17.
  if (Um(c, "FRETE")) {
    pnDistribuicaoFinanceiraTopo->Show();
    lbUFDestino->Show();
    DBLookupUFDestino->Show();
    Reabre(Q_UF);
  } else {
    lbUFDestino->Hide();
    DBLookupUFDestino->Hide();
    Q_UF->Close();
    // The destination state is cleared along with hiding its list, or a value chosen under a
    // freight category would be saved where nobody can see it.
    n->FieldByName("UF_DESTINO")->Clear();
  }
  // 18.
  const bool livro = Um(c, "LIVRO_FISCAL"), contaDebito = Um(c, "CONTA_DEBITO");
  // LIVRO_FISCAL or CONTA_DEBITO opens the tab; INCLUIR_ESC_PIS_COFINS by itself does not, it only
  // adds the ICMS group once the tab is open. With CONTA_DEBITO alone the tab shows just the other
  // taxes.
  TabSheetImpostos->TabVisible = livro || contaDebito;
  if (TabSheetImpostos->TabVisible) {
    grpICMS->SetVisible(livro || Um(c, "INCLUIR_ESC_PIS_COFINS"));
    grpOutrosImpostos->SetVisible(contaDebito);
  }
  // 19.
  TabSheetEquipamento->TabVisible = Um(c, "INFORMAR_EQUIPAMENTO_ITEM");
  TabInvoice->TabVisible = Um(c, "UTILIZA_INVOICE");
  // 20, 21.
  ConfiguraGruposAnexos(c);
  // 22, 23, 24.
  tbsContabil->TabVisible = ValorOuZero(configuracao_.Valor("UTILIZA_OBJETO_CUSTO_ENTRADA")) == 1;
  ConfiguraAbaTransporte(c);
  // 25.
  ConfiguraEmitentePorCategoria(c);
  // 26.
  const bool complemento = Um(c, "NOTA_COMPLEMENTO");
  for (TControl* ctl : std::initializer_list<TControl*>{lbNFOrigem, dbNFOrigem, b_NFOrigem,
                                                        lbSerieOrigem, dbSerieOrigem})
    ctl->SetVisible(complemento);
  // Cleared for the same reason as the destination state: a note that stops being a complement
  // must not keep a hidden reference to its origin.
  if (!complemento) {
    n->FieldByName("NOTA_COMPLEMENTO")->Clear();
    n->FieldByName("SERIE_COMPLEMENTO")->Clear();
  }
  // 27.
  NumeracaoPropria(c);
  // 28.
  tsDocumentosRelacionados->TabVisible = Um(c, "RELACIONAR_DOCUMENTOS");
  const bool material = Um(c, "POSSUI_RECEPCAO_MATERIAL");
  grpRecepcaoFisica->SetVisible(Um(c, "POSSUI_RECEPCAO_FISICA") ||
                                Um(c, "SOLICITAR_BOLETIM_OCORRENCIA") || material);
  if (grpRecepcaoFisica->Visible()) {
    // For material reception the weight columns carry the quantities: the QTDE columns are hidden
    // and the PESO ones are captioned Quantidade. Both loops set the state for either case, so
    // changing category back restores the columns and the Kg caption.
    for (const char* coluna : {"QTDE_NOTA", "QTDE_RECEPCAO", "QTDE_NF_COMPLEMENTO",
                               "QTDE_NF_DEVOLUCAO", "DIFERENCA_QTDE"})
      if (TcxGridDBColumn* col = view_RecepcaoFisica->GetColumnByFieldName(coluna))
        col->Visible = !material;
    for (const char* coluna : {"PESO_NOTA", "PESO_RECEPCAO", "PESO_NF_COMPLEMENTO",
                               "PESO_NF_DEVOLUCAO", "DIFERENCA_PESO"})
      if (TcxGridDBColumn* col = view_RecepcaoFisica->GetColumnByFieldName(coluna))
        col->Caption = material ? "Quantidade" : "Kg";
  }
  v_nf_importacao_cat108 = Um(c, "IMPORTACAO") && Um(c, "PORTARIA_CAT108_2013");
  // 29, 30.
  if (!c.FieldByName("OBRIGATORIO_ORDEM_COMPRA")->IsNull())
    obriga_ordem_compra =
        static_cast<int>(ValorOuZero(c.FieldByName("OBRIGATORIO_ORDEM_COMPRA")->Value()));
  ConfiguraSolicitante();
  // 31, 32.
  Panel1->Height = grbContratoDespesas->Visible() ? 320 : 220;
  ConfiguraPaineisComissao();
  // 33.
  const bool boletins = EmEdicao(n) && solicita_boletim_ocorrencia == 1;
  // solicita_boletim_ocorrencia was settled by ConfiguraGruposAnexos above, so these lines must
  // stay after it. Linking a report changes the note's totals, hence the demand that the note be
  // in editing.
  SpeedButton8->SetEnabled(boletins);
  SpeedButton9->SetEnabled(boletins);
  // 34.
  if (Texto(n, "CODIGO_MODELO_DOCUMENTO") == "55" && inserindo)
    n->FieldByName("ESPECIE")->SetAsString("NFe");
  // 35.
  if (Sender == DBEdit28)
    for (TWinControl* ctl : std::initializer_list<TWinControl*>{
             DBEdtCNPJPessoa, DBEdit4, DBEdit25, DBEdit30, dbNFOrigem, dbSerieOrigem})
      if (ctl->CanFocus()) {
        // The first control able to take the focus wins. When NumeracaoPropria has disabled the
        // numbering fields, DBEdit4, DBEdit25 and DBEdit30 are passed over.
        ctl->SetFocus();
        break;
      }
  // 36.
  configuraNotaEnergia();
  exibePageControlInferior();
  configuraTransporte();
  // Must follow configuraTransporte, which compares the category with this value. Going from
  // category 12 to 15, it sees a difference and copies the freight defaults of 15; on the next
  // exit with 15 it sees none and leaves the clerk's choices alone.
  v_sequencial_categoria_entrada_old = ValorOuZero(categoria);
  ExibePainelConsultaChave();
}

// The first matching flag wins, in the order report, fuel order, expense contract, and otherwise
// the general group. The flags set here are read later by DBEdit28Exit, and the contract group's
// visibility decides the height of Panel1, so this runs before both.
void TF_Nota_Entrada_Detalhe_Novo::ConfiguraGruposAnexos(TDataSet& c) {
  auto mostra = [](std::initializer_list<TControl*> controles, bool visivel) {
    for (TControl* ctl : controles) ctl->SetVisible(visivel);
  };
  if (Um(c, "SOLICITAR_BOLETIM_OCORRENCIA")) {
    gbBoletimOcorrencia->Show();
    mostra({GroupBox1, gbOrdemAbastecimento}, false);
    solicita_boletim_ocorrencia = 1;
    exige_ordem_abastecimento = 0;
    GRB_RegraFinanceira->SetVisible(aplicaRegraFinanceira());
  } else if (Um(c, "EXIGE_ORDEM_ABASTECIMENTO")) {
    mostra({gbBoletimOcorrencia, GRB_RegraFinanceira, GroupBox1}, false);
    gbOrdemAbastecimento->Show();
    solicita_boletim_ocorrencia = 0;
    exige_ordem_abastecimento = 1;
  } else if (Um(c, "CONTRATO_DESPESA")) {
    grbContratoDespesas->Show();
    mostra({GroupBox1, gbBoletimOcorrencia, GRB_RegraFinanceira, gbOrdemAbastecimento, gbCartaFrete,
            groupOrdemCompraAnimais},
           false);
    solicita_boletim_ocorrencia = 0;
    exige_ordem_abastecimento = 0;
    contrato_despesa = 1;
  } else {
    grbContratoDespesas->Hide();
    GroupBox1->Show();
    mostra({gbBoletimOcorrencia, GRB_RegraFinanceira, gbOrdemAbastecimento}, false);
    solicita_boletim_ocorrencia = 0;
    exige_ordem_abastecimento = 0;
    contrato_despesa = 0;
  }
  // Tested apart from the chain above and able to override it. With SOLICITAR_BOLETIM_OCORRENCIA
  // and this flag both 1, the report group is first shown and then hidden, and
  // solicita_boletim_ocorrencia ends at 0, so the report buttons stay disabled.
  if (Um(c, "EXIGE_ORDEM_COMPRA_ANIMAIS")) {
    mostra({gbBoletimOcorrencia, GRB_RegraFinanceira, GroupBox1}, false);
    solicita_boletim_ocorrencia = 0;
    groupOrdemCompraAnimais->Show();
  } else {
    groupOrdemCompraAnimais->Hide();
  }
}

// The tab appears for any of three category flags or for a transport model, so the note's model
// must be settled before this runs; step 10 proposes it for a new note.
void TF_Nota_Entrada_Detalhe_Novo::ConfiguraAbaTransporte(TDataSet& c) {
  const std::string modelo = Texto(Nota(), "CODIGO_MODELO_DOCUMENTO");
  if (!Um(c, "REGISTRO_88_GRF") && !Um(c, "IMPORTACAO") && !Um(c, "NFE_ESTORNO") &&
      !ModeloTransporte(modelo)) {
    tbsTransporte->TabVisible = false;
    Nota()->FieldByName("PLACA_VEICULO")->EditMask.clear();
    pnlVolumes->Hide();
  } else {
    tbsTransporte->TabVisible = true;
    // Three letters, a digit, a letter or digit, and two digits: both ABC 1234 and ABC 1D23 fit.
    Nota()->FieldByName("PLACA_VEICULO")->EditMask = "LLL 0A00";
    if (Um(c, "IMPORTACAO") || Um(c, "NFE_ESTORNO")) pnlVolumes->Show();
  }
  std::initializer_list<TControl*> controles{
      lbPlaca,          DBEdit_Placa,          DBEdit_UFPlaca,   DBEdit13,
      lbTransportadora, DBText_Transportadora, b_transportadora, lbModalidade,
      b_modalidade,     DBText_Modalidade,     DBEdit17};
  if (tbsTransporte->TabVisible) {
    Reabre(Q_ModalidadeFrete);
    for (TControl* ctl : controles) ctl->Show();
  } else if (Um(c, "FRETE")) {
    // A freight category without the tab still needs its freight type, so the panel is shown with
    // its list loaded while the carrier, plate and modality controls are hidden.
    PnlTransporte->Show();
    Reabre(Q_ModalidadeFrete);
    for (TControl* ctl : controles) ctl->Hide();
  }
}

// A note has one kind of issuer: a return comes from a customer and the rest from a supplier, so
// the code of the other kind is cleared. The numbering proposals that follow are only for a new
// return whose category prints the note.
void TF_Nota_Entrada_Detalhe_Novo::ConfiguraEmitentePorCategoria(TDataSet& c) {
  TQuery* n = Nota();
  const bool devolucao = Um(c, "DEVOLUCAO");
  HabilitaFornecedorOuCliente(devolucao ? 1 : 0);
  EditaNota(n);
  n->FieldByName(devolucao ? "CODIGO_FORNECEDOR" : "CODIGO_CLIENTE")->Clear();
  if (!devolucao || n->State() != dsInsert || !Um(c, "IMPRIME_NOTA_DEVOLUCAO")) return;
  Reabre(Q_Parametros, {{"CODIGO_EMPRESA", n->FieldByName("CODIGO_EMPRESA")->Value()}});
  auto parametro = [this](const char* campo) {
    return Vazio(Q_Parametros) ? Variant() : Q_Parametros->FieldByName(campo)->Value();
  };
  const bool controlaNumeracao = ValorOuZero(parametro("CONTROLA_NUMERACAO_NOTA")) == 1;
  // Without numbering control the model supplies series and species, and the rural producer's
  // parameters, written afterwards, replace them.
  if (!controlaNumeracao && Texto(n, "SITUACAO") != "F") {
    Reabre(Q_EspecieSerie, {{"CODIGO", n->FieldByName("CODIGO_MODELO_DOCUMENTO")->Value()}});
    if (!Vazio(Q_EspecieSerie)) {
      if (!Q_EspecieSerie->FieldByName("SERIE_PADRAO")->IsNull())
        n->FieldByName("SERIE")->SetValue(Q_EspecieSerie->FieldByName("SERIE_PADRAO")->Value());
      n->FieldByName("ESPECIE")->SetValue(Q_EspecieSerie->FieldByName("ESPECIE_PADRAO")->Value());
      if (!Q_EspecieSerie->FieldByName("FORMATO_SERIE")->IsNull())
        n->FieldByName("SERIE")->SetValue(Q_EspecieSerie->FieldByName("SERIE_FORMATADA")->Value());
    }
    if (vNFE_Produtor_Rural == 1) {
      n->FieldByName("ESPECIE")->SetValue(parametro("ESPECIE_NFE_ENT_PRODUTOR_RURAL"));
      n->FieldByName("SERIE")->SetValue(parametro("SERIE_NFE_ENT_PRODUTOR_RURAL"));
    }
  }
  // Series and species come first because the number proposed below is looked up by them. A number
  // already on the note is kept.
  if (controlaNumeracao) {
    n->FieldByName("SERIE")->SetValue(parametro("SERIE_MATERIA_PRIMA"));
    n->FieldByName("ESPECIE")->SetValue(parametro("ESPECIE_MATERIA_PRIMA"));
    // Only a proposal: such a note is own-issued (IMPRIME_NOTA 1), and the
    // save draws its number inside its transaction.
    if (n->FieldByName("NOTA_ENTRADA")->IsNull())
      n->FieldByName("NOTA_ENTRADA")
          ->SetValue(ProximoNumeroNota(n->FieldByName("CODIGO_EMPRESA")->Value(),
                                       n->FieldByName("ESPECIE")->Value(),
                                       n->FieldByName("SERIE")->Value()));
  }
}

// Runs after ConfiguraEmitentePorCategoria, so for a new note its series, species and number
// replace those proposed there. ORIGEM records which way was taken: D when the number is drawn
// here, M when the clerk types it.
void TF_Nota_Entrada_Detalhe_Novo::NumeracaoPropria(TDataSet& c) {
  TQuery* n = Nota();
  const bool inserindo = n->State() == dsInsert;
  std::initializer_list<TControl*> numeracao{DBEdit_Especie, DBEdit3, DBEdit4, DBEdit25, DBEdit30};
  if (lista_->utiliza_nfe == 1 && Um(c, "IMPRIME_NOTA_DEVOLUCAO")) {
    Reabre(Q_Parametros, {{"CODIGO_EMPRESA", n->FieldByName("CODIGO_EMPRESA")->Value()}});
    if (inserindo) {
      const bool devolucao = Um(c, "DEVOLUCAO");
      auto parametro = [this](const char* campo) {
        return Vazio(Q_Parametros) ? Variant() : Q_Parametros->FieldByName(campo)->Value();
      };
      n->FieldByName("SERIE")->SetValue(
          parametro(devolucao ? "SERIE_DEVOLUCAO_SAIDA" : "SERIE_MATERIA_PRIMA"));
      n->FieldByName("ESPECIE")->SetValue(
          parametro(devolucao ? "ESPECIE_DEVOLUCAO_SAIDA" : "ESPECIE_MATERIA_PRIMA"));
      // The rural producer is tested first, so a rural return asks for NEP and not DS. The query
      // is closed once the number is read, so the next new note reads it afresh.
      Reabre(Q_NumeroNFe, {{"CODIGO_EMPRESA", n->FieldByName("CODIGO_EMPRESA")->Value()},
                           {"TIPO_NOTA", Variant(vNFE_Produtor_Rural == 1 ? "NEP"
                                                 : devolucao              ? "DS"
                                                                          : "NE")}});
      n->FieldByName("NOTA_ENTRADA")->SetValue(Q_NumeroNFe->FieldByName("NUMERO_NOTA")->Value());
      Q_NumeroNFe->Close();
      n->FieldByName("ORIGEM")->SetAsString("D");
    }
    // The fields are locked for stored notes too, although values are drawn only for a new one: a
    // number from the company's own sequence is not to be retyped.
    for (TControl* ctl : numeracao) ctl->SetEnabled(false);
    return;
  }
  if (inserindo) n->FieldByName("ORIGEM")->SetAsString("M");
  for (TControl* ctl : numeracao) ctl->SetEnabled(true);
  if (Texto(n, "SITUACAO") != "F") {
    // The model's species is proposed for a new note only. The rural producer's values are applied
    // again after this call, because the model's defaults have just replaced those set in step 13.
    AplicaSerieDoModelo(inserindo);
    if (vNFE_Produtor_Rural == 1 && !Vazio(Q_Parametros)) {
      n->FieldByName("ESPECIE")->SetValue(
          Q_Parametros->FieldByName("ESPECIE_NFE_ENT_PRODUTOR_RURAL")->Value());
      n->FieldByName("SERIE")->SetValue(
          Q_Parametros->FieldByName("SERIE_NFE_ENT_PRODUTOR_RURAL")->Value());
    }
  }
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdtModeloDocumentoExit(TObject*) {
  TQuery* n = Nota();
  const std::string modelo = Texto(n, "CODIGO_MODELO_DOCUMENTO");
  if (!modelo.empty()) {
    auto q = AbreQuery(kSqlModelo, {{"codigo", Variant(modelo)}});
    if (q->IsEmpty()) {
      EditaNota(n);
      // Description and id are cleared before the refusal, so the note does not keep the id of the
      // former model beside a code that was not found.
      n->FieldByName("DESCRICAO_MODELO_DOCUMENTO")->Clear();
      n->FieldByName("ID_MODELO_DOCUMENTO_EFD")->Clear();
      Recusa("Modelo do Documento inválido ou não cadastrado!", mtWarning, DBEdtModeloDocumento);
    }
    EditaNota(n);
    n->FieldByName("DESCRICAO_MODELO_DOCUMENTO")->SetValue(q->FieldByName("DESCRICAO")->Value());
    n->FieldByName("ID_MODELO_DOCUMENTO_EFD")
        ->SetValue(q->FieldByName("ID_MODELO_DOCUMENTO_EFD")->Value());
    configuraNotaEnergia();
    // Only a real change of model reworks the tab, so passing through the field does not undo what
    // the category set up.
    if (modelo != v_codigo_modelo_documento_old) {
      if (!ModeloTransporte(modelo) && ValorOuZero(NFeEstorno) != 1) {
        tbsTransporte->TabVisible = false;
        // Going from 57 to 55 clears the freight fields, which would otherwise stay on the note
        // behind a hidden tab. Between two models that are not transport ones they are left alone.
        if (ModeloTransporte(v_codigo_modelo_documento_old)) {
          n->FieldByName("TIPO_FRETE")->Clear();
          n->FieldByName("CODIGO_MODALIDADE_TRANSPORTE")->Clear();
          n->FieldByName("DESCRICAO_MODALIDADE_TRANSP")->Clear();
        }
      } else if (!tbsTransporte->TabVisible) {
        tbsTransporte->TabVisible = true;
        // The freight types are listed wherever the tab is shown, whether
        // the category or the model shows it.
        if (!Q_ModalidadeFrete->Active()) Reabre(Q_ModalidadeFrete);
        // v_codigo_modelo_documento_old still holds the former model here, so configuraTransporte
        // sees a change and applies the category's freight type and modality. Updating it earlier
        // would suppress that.
        configuraTransporte();
      }
      exibePageControlInferior();
    }
    SugereTransportadoraEmitente();
    v_codigo_modelo_documento_old = modelo;
  } else if (EmEdicao(n)) {
    // Guarded because fields can be written only in insert or edit. The remembered model is not
    // emptied: blanking 57 and typing 57 again does not count as a change.
    n->FieldByName("DESCRICAO_MODELO_DOCUMENTO")->Clear();
    n->FieldByName("ID_MODELO_DOCUMENTO_EFD")->Clear();
  }
  ExibeChaveAcesso();
  ExibePainelConsultaChave();
  if (PnConsultaChaveAcesso->Visible()) {
    // The key's exit is run by hand because the model changed, not the key. The remembered key and
    // the error flag are reset first, so nothing from the former model carries over.
    v_ChaveAcessoNfe.clear();
    ErroChaveAcessoSefaz = "N";
    DBEdit_ChaveAcessoNFeExit(DBEdit_ChaveAcessoNFe);
  }
  // Comes last so that it overrides whatever the key's exit left: outside model 55 no key error
  // may remain on the note.
  if (modelo != "55") ErroChaveAcessoSefaz = "N";
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit3Exit(TObject*) {
  TQuery* n = Nota();
  const std::string serie = Trim(DBEdit3->Text());
  // The format of the model the note has now, which may not be the one the
  // category proposed.
  Reabre(Q_EspecieSerie, {{"CODIGO", n->FieldByName("CODIGO_MODELO_DOCUMENTO")->Value()}});
  if (Vazio(Q_EspecieSerie) || Q_EspecieSerie->FieldByName("FORMATO_SERIE")->IsNull() ||
      serie.empty())
    return;
  // The typed series reaches the database as a bound value, never as text.
  auto q = AbreQuery(kSqlFormataSerie,
                     {{"SERIE", Variant(serie)},
                      {"FORMATO", Q_EspecieSerie->FieldByName("FORMATO_SERIE")->Value()}});
  // Reached only when the model has a format and a series was typed, so merely passing through the
  // field does not put the note into editing. Typing 1 under format 000 leaves 001.
  EditaNota(n);
  n->FieldByName("SERIE")->SetValue(q->FieldByName("SERIE")->Value());
}

// Sets states outright instead of toggling them, so repeated calls give the same result.
// configuraTransporte relies on this: it locks everything and then opens what the category leaves
// to the clerk.
void TF_Nota_Entrada_Detalhe_Novo::TravaPainelTransporte(bool trava) {
  std::initializer_list<TWinControl*> edits{DBEdit17,
                                            DBEdit13,
                                            DBEdit_Placa,
                                            DBEdit_UFPlaca,
                                            DBEdit_OrigemFrete,
                                            DBEdit_DestinoFrete,
                                            DBEdit_QuantidadeVolumes,
                                            DBEdit_EspecieVolumes};
  std::initializer_list<TControl*> rotulos{
      lbTransportadora,    lbPlaca,          lbOrigemFrete, lbDestinoFrete,
      lbQuantidadeVolumes, lbEspecieVolumes, lbTipoFrete,   lbModalidade};
  std::initializer_list<TControl*> textos{DBText_Modalidade, DBText_Transportadora,
                                          DBText_OrigemFrete, DBText_DestinoFrete};
  // Disabling a panel blocks the controls on it but does not change how they look, so colours,
  // labels and texts are set one by one.
  if (trava) {
    for (TControl* ctl :
         std::initializer_list<TControl*>{PnlTransporte, pnlTransporteEsquerdo, pnlModalidade})
      ctl->SetEnabled(false);
    DBLookupTipoFrete->Color = clMenu;
    for (TWinControl* e : edits) e->Color = clMenu;
    for (TControl* ctl : rotulos) ctl->SetEnabled(false);
    for (TControl* ctl : textos) ctl->SetEnabled(false);
    for (TSpeedButton* b : {b_modalidade, b_transportadora, b_OrigemFrete, b_DestinoFrete})
      b->SetEnabled(false);
    return;
  }
  HabilitaControles(PnlTransporte, true);
  for (TControl* ctl :
       std::initializer_list<TControl*>{PnlTransporte, pnlTransporteEsquerdo, pnlTipoFrete})
    ctl->SetEnabled(true);
  // The modality follows the freight type's panel, so that panel's state must be set before this
  // line.
  pnlModalidade->SetEnabled(pnlTipoFrete->Enabled());
  lbTipoFrete->SetEnabled(pnlTipoFrete->Enabled());
  lbModalidade->SetEnabled(pnlTipoFrete->Enabled());
  for (TControl* ctl : rotulos) ctl->SetEnabled(true);
  DBLookupTipoFrete->Color = clWindow;
  for (TWinControl* e : edits) e->Color = DBLookupTipoFrete->Color;
  for (TControl* ctl : textos) ctl->SetEnabled(true);
}

// For a transport model the category dictates the freight data: the panel starts locked, fixed
// values are copied in, and what the category leaves blank is opened. Any other model leaves the
// whole panel to the clerk.
void TF_Nota_Entrada_Detalhe_Novo::configuraTransporte() {
  if (!tbsTransporte->TabVisible) return;
  TQuery* n = Nota();
  const std::string modelo = Texto(n, "CODIGO_MODELO_DOCUMENTO");
  if (!ModeloTransporte(modelo)) {
    TravaPainelTransporte(false);
    return;
  }
  if (!EmEdicao(n)) return;
  TravaPainelTransporte(true);
  Reabre(Q_ModalidadeTransporte, {{"sequencial_categoria_entrada",
                                   n->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()}});
  // True when neither category nor model has changed since they were last remembered. The
  // category's values are copied only when it is false, so reopening a note does not overwrite
  // what was stored with it.
  const bool mesmos = ValorOuZero(n->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()) ==
                          v_sequencial_categoria_entrada_old &&
                      modelo == v_codigo_modelo_documento_old;
  // A category with no modality row imposes nothing, so the panel is opened unless the note's
  // SITUACAO is F.
  if (Vazio(Q_ModalidadeTransporte)) {
    TravaPainelTransporte(Texto(n, "SITUACAO") == "F");
    return;
  }
  const std::string tipoFrete = Trim(Q_ModalidadeTransporte->FieldByName("TIPO_FRETE")->AsString());
  if (!tipoFrete.empty()) {
    lbTipoFrete->SetEnabled(false);
    pnlTipoFrete->SetEnabled(false);
    DBLookupTipoFrete->Color = clMenu;
    // The field is locked but must still show its value, which the lookup finds only if its list
    // is open.
    if (!Q_ModalidadeFrete->Active()) Reabre(Q_ModalidadeFrete);
    if (!mesmos) n->FieldByName("TIPO_FRETE")->SetAsString(tipoFrete);
  } else {
    pnlTipoFrete->SetEnabled(true);
    lbTipoFrete->SetEnabled(true);
    DBLookupTipoFrete->Color = clWindow;
  }
  const std::string modalidade =
      Trim(Q_ModalidadeTransporte->FieldByName("ID_MODALIDADE_TRANSPORTE")->AsString());
  if (!modalidade.empty()) {
    if (!mesmos) {
      n->FieldByName("CODIGO_MODALIDADE_TRANSPORTE")
          ->SetValue(Q_ModalidadeTransporte->FieldByName("ID_MODALIDADE_TRANSPORTE")->Value());
      // A value set from code does not pass through the field's exit, so it is run here as if the
      // code had been typed.
      DBEdit17Exit(DBEdit17);
    }
    const std::string situacao = Texto(n, "SITUACAO");
    // Only the first letter counts. An empty SITUACAO becomes a blank, which is none of C, F and
    // R, so the panel of a note without one is unlocked.
    const char primeira = situacao.empty() ? ' ' : situacao[0];
    if (primeira != 'C' && primeira != 'F' && primeira != 'R') TravaPainelTransporte(false);
  } else {
    lbModalidade->SetEnabled(true);
    DBEdit17->Color = clWindow;
    pnlModalidade->SetEnabled(true);
  }
}

// Both the category exit and the model exit call this, since a change of either can decide whether
// the energy tab applies.
void TF_Nota_Entrada_Detalhe_Novo::configuraNotaEnergia() {
  tbsEnergia->TabVisible = AplicaEnergiaNotaEntrada(*Nota());
}

}  // namespace vorta
