// The detail's controls: the header bound to the list's record, the tabs
// "Documento", "Instruções", "Boleto", "Lucros e Perdas" and "Comentários",
// their datasets and the satellite dialogs it creates once.
#include <string>

#include "finance/receivables/U_GerarParcelasContasReceber.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Observacao_Instrucao.h"
#include "frame/AtualizacaoQuery.h"
#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTransacao.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"

namespace vorta {

TF_Titulo_Receber_Novo_Detalhe* F_Titulo_Receber_Novo_Detalhe = nullptr;

namespace {

constexpr const char* kSqlParametros = R"sql(
SELECT /*PRG #4050*/ codigo_especie_cobranca, juros_mora, obrig_aprov_receber_manuais
  FROM VORTA_FIN.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

constexpr const char* kSqlParametro = R"sql(
select /*PRG #4050*/ * from (select p.* from vorta_fin.parametros p
where p.codigo_empresa = :codigo_empresa)
)sql";

constexpr const char* kSqlContaContabil = R"sql(
SELECT /*PRG #4050*/ e.codigo_empenho, c.possui_centro_custo,
       (SELECT COUNT(*) FROM VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO co
         WHERE co.codigo_conta_contabil = c.codigo_conta_contabil) possui_objeto_custo,
       (SELECT DECODE(COUNT(*), 1, MAX(co.codigo_objeto_custo), NULL) FROM VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO co
         WHERE co.codigo_conta_contabil = c.codigo_conta_contabil) codigo_objeto_custo,
       c.codigo_conta_contabil, c.conta,
       (SELECT o.descricao FROM VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO co, VORTA_GER.OBJETO_CUSTO o
         WHERE co.codigo_conta_contabil = c.codigo_conta_contabil
           AND o.codigo_objeto_custo = co.codigo_objeto_custo
           AND ROWNUM = 1) descricao
  FROM VORTA_GER.EMPENHO e, VORTA_FIS.CONTA_CONTABIL c
 WHERE e.codigo_empenho = :codigo_empenho
   AND c.conta = e.codigo_empenho
   AND (c.codigo_empresa = :codigo_empresa
        OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM VORTA_FIS.FILIAL f
                                 WHERE f.codigo_empresa_filial = :codigo_empresa))
)sql";

constexpr const char* kSqlDocumento = R"sql(
SELECT /*PRG #4050*/ NS.NOTA_SAIDA DOCUMENTO
  FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER R, VORTA_MAT.NOTA_SAIDA NS
 WHERE R.SEQUENCIAL_TITULO_RECEBER = :Sequencial
   AND NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA
)sql";

constexpr const char* kSqlInstrucao = R"sql(
SELECT /*PRG #4050*/ IT.DATA, IT.DATA_CRIACAO, IT.CODIGO_INSTRUCAO_COBRANCA, IT.USUARIO, IT.COMPLEMENTO,
       IT.SEQUENCIAL_INSTRUCAO_RECEBER, IT.SEQUENCIAL_TITULO_RECEBER, IT.USUARIO_CRIACAO USERNAME,
       IT.SITUACAO_APROVACAO, IT.ID_BOLETIM_OCORRENCIA_DEV, IT.OBSERVACAO,
       SUBSTR(IT.OBSERVACAO, 1, 250) OBSERVACAO_MOSTRAR,
       IC.DESCRICAO, IC.NECESSITA_APROVACAO, IC.CAMPO_MODIFICACAO,
       RM.NUMERO_REMESSA, RM.DATA DATA_REMESSA, RT.DATA DATA_RETORNO, RT.ID_RETORNO SEQUENCIAL_RETORNO,
       (SELECT MAX(AV.USUARIO) FROM VORTA_FIN.TITULO_PAGAR_APROVACAO AV
         WHERE AV.SEQUENCIAL_INSTRUCAO_RECEBER = IT.SEQUENCIAL_INSTRUCAO_RECEBER AND AV.TIPO = 'V'
           AND AV.DATA = (SELECT MAX(AV2.DATA) FROM VORTA_FIN.TITULO_PAGAR_APROVACAO AV2
                           WHERE AV2.SEQUENCIAL_INSTRUCAO_RECEBER = IT.SEQUENCIAL_INSTRUCAO_RECEBER
                             AND AV2.TIPO = 'V')) USUARIO_VISTO,
       (SELECT TO_CHAR(MAX(AV.DATA), 'DD/MM/YYYY HH24:MI:SS') FROM VORTA_FIN.TITULO_PAGAR_APROVACAO AV
         WHERE AV.SEQUENCIAL_INSTRUCAO_RECEBER = IT.SEQUENCIAL_INSTRUCAO_RECEBER AND AV.TIPO = 'V') DATA_VISTO,
       (SELECT MAX(AA.USUARIO) FROM VORTA_FIN.TITULO_PAGAR_APROVACAO AA
         WHERE AA.SEQUENCIAL_INSTRUCAO_RECEBER = IT.SEQUENCIAL_INSTRUCAO_RECEBER AND AA.TIPO = 'A'
           AND AA.DATA = (SELECT MAX(AA2.DATA) FROM VORTA_FIN.TITULO_PAGAR_APROVACAO AA2
                           WHERE AA2.SEQUENCIAL_INSTRUCAO_RECEBER = IT.SEQUENCIAL_INSTRUCAO_RECEBER
                             AND AA2.TIPO = 'A')) USUARIO_APROVACAO,
       (SELECT TO_CHAR(MAX(AA.DATA), 'DD/MM/YYYY HH24:MI:SS') FROM VORTA_FIN.TITULO_PAGAR_APROVACAO AA
         WHERE AA.SEQUENCIAL_INSTRUCAO_RECEBER = IT.SEQUENCIAL_INSTRUCAO_RECEBER AND AA.TIPO = 'A') DATA_APROVACAO
  FROM VORTA_FIN.INSTRUCAO_TITULO IT, VORTA_FIN.INSTRUCAO_COBRANCA IC, VORTA_FIN.REMESSA RM,
       VORTA_FIN.RETORNO RT
 WHERE IT.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL
   AND IC.CODIGO_INSTRUCAO_COBRANCA (+) = IT.CODIGO_INSTRUCAO_COBRANCA
   AND RM.ID_REMESSA (+) = IT.ID_REMESSA
   AND RT.ID_RETORNO (+) = IT.ID_RETORNO
 ORDER BY IT.DATA_CRIACAO, IT.SEQUENCIAL_INSTRUCAO_RECEBER
)sql";

constexpr const char* kSqlInsereInstrucao = R"sql(
INSERT /*PRG #4050*/ INTO VORTA_FIN.INSTRUCAO_TITULO
  (SEQUENCIAL_INSTRUCAO_RECEBER, CODIGO_INSTRUCAO_COBRANCA, SEQUENCIAL_TITULO_RECEBER, DATA, USUARIO,
   COMPLEMENTO, OBSERVACAO, DATA_CRIACAO, USUARIO_CRIACAO, ORIGEM)
VALUES
  (:SEQUENCIAL_INSTRUCAO_RECEBER, :CODIGO_INSTRUCAO_COBRANCA, :SEQUENCIAL_TITULO_RECEBER, :DATA, :USUARIO,
   :COMPLEMENTO, :OBSERVACAO, :DATA_CRIACAO, USER, 'M')
)sql";

constexpr const char* kSqlAlteraInstrucao = R"sql(
UPDATE /*PRG #4050*/ VORTA_FIN.INSTRUCAO_TITULO SET OBSERVACAO = :OBSERVACAO
 WHERE SEQUENCIAL_INSTRUCAO_RECEBER = :OLD_SEQUENCIAL_INSTRUCAO_RECEBER
)sql";

constexpr const char* kSqlExcluiInstrucao = R"sql(
DELETE /*PRG #4050*/ FROM VORTA_FIN.INSTRUCAO_TITULO
 WHERE SEQUENCIAL_INSTRUCAO_RECEBER = :OLD_SEQUENCIAL_INSTRUCAO_RECEBER
)sql";

constexpr const char* kSqlComentario = R"sql(
SELECT /*PRG #4050*/ ID_COMENTARIO_TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER, DATA_OCORRENCIA,
       DATA_PROX_OCORRENCIA, COMENTARIO, SUBSTR(COMENTARIO, 1, 200) COMENTARIO_MOSTRAR, USUARIO,
       ID_OCORRENCIA_TITULO_RECEBER, SEQUENCIAL_CHEQUE_PRE
  FROM VORTA_FIN.COMENTARIO_TITULO_RECEBER
 WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
 ORDER BY DATA_OCORRENCIA DESC
)sql";

constexpr const char* kSqlInsereComentario = R"sql(
INSERT /*PRG #4050*/ INTO VORTA_FIN.COMENTARIO_TITULO_RECEBER
  (ID_COMENTARIO_TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER, DATA_OCORRENCIA, DATA_PROX_OCORRENCIA,
   COMENTARIO, USUARIO, ID_OCORRENCIA_TITULO_RECEBER, SEQUENCIAL_CHEQUE_PRE)
VALUES
  (:ID_COMENTARIO_TITULO_RECEBER, :SEQUENCIAL_TITULO_RECEBER, :DATA_OCORRENCIA, :DATA_PROX_OCORRENCIA,
   :COMENTARIO, :USUARIO, :ID_OCORRENCIA_TITULO_RECEBER, :SEQUENCIAL_CHEQUE_PRE)
)sql";

constexpr const char* kSqlAlteraComentario = R"sql(
UPDATE /*PRG #4050*/ VORTA_FIN.COMENTARIO_TITULO_RECEBER
   SET DATA_OCORRENCIA = :DATA_OCORRENCIA, DATA_PROX_OCORRENCIA = :DATA_PROX_OCORRENCIA,
       COMENTARIO = :COMENTARIO, USUARIO = :USUARIO
 WHERE ID_COMENTARIO_TITULO_RECEBER = :OLD_ID_COMENTARIO_TITULO_RECEBER
)sql";

constexpr const char* kSqlExcluiComentario = R"sql(
DELETE /*PRG #4050*/ FROM VORTA_FIN.COMENTARIO_TITULO_RECEBER
 WHERE ID_COMENTARIO_TITULO_RECEBER = :OLD_ID_COMENTARIO_TITULO_RECEBER
)sql";

constexpr const char* kSqlBoletosTitulo = R"sql(
SELECT /*PRG #4050*/ B.SEQUENCIAL_TITULO_RECEBER, B.DATA_CRIACAO
  FROM VORTA_FIN.TITULO_RECEBER_BOLETO B
 WHERE B.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
 ORDER BY B.DATA_CRIACAO DESC
)sql";

constexpr const char* kSqlParametrosVenda = R"sql(
select /*PRG# 4048*/ desconto_abatimento_boleto,
codigo_instrucao_cancelamento
from vorta_ven.parametros
where codigo_empresa = :codigo_empresa
)sql";

constexpr const char* kSqlObservacao = R"sql(
SELECT /*PRG #4050*/ ID_TITULO_RECEBER_OBSERVACAO, SEQUENCIAL_TITULO_RECEBER, OBSERVACAO1 DIA,
       OBSERVACAO2 N_NOTA, OBSERVACAO3 SERIE, OBSERVACAO4 VALOR
  FROM VORTA_FIN.TITULO_RECEBER_OBSERVACAO
 WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
 ORDER BY ID_TITULO_RECEBER_OBSERVACAO
)sql";

constexpr const char* kSqlInsereObservacao = R"sql(
INSERT /*PRG #4050*/ INTO VORTA_FIN.TITULO_RECEBER_OBSERVACAO
  (ID_TITULO_RECEBER_OBSERVACAO, SEQUENCIAL_TITULO_RECEBER, OBSERVACAO1, OBSERVACAO2, OBSERVACAO3, OBSERVACAO4)
VALUES (:ID_TITULO_RECEBER_OBSERVACAO, :SEQUENCIAL_TITULO_RECEBER, :DIA, :N_NOTA, :SERIE, :VALOR)
)sql";

constexpr const char* kSqlAlteraObservacao = R"sql(
UPDATE /*PRG #4050*/ VORTA_FIN.TITULO_RECEBER_OBSERVACAO
   SET OBSERVACAO1 = :DIA, OBSERVACAO2 = :N_NOTA, OBSERVACAO3 = :SERIE, OBSERVACAO4 = :VALOR
 WHERE ID_TITULO_RECEBER_OBSERVACAO = :OLD_ID_TITULO_RECEBER_OBSERVACAO
)sql";

constexpr const char* kSqlExcluiObservacao = R"sql(
DELETE /*PRG #4050*/ FROM VORTA_FIN.TITULO_RECEBER_OBSERVACAO
 WHERE ID_TITULO_RECEBER_OBSERVACAO = :OLD_ID_TITULO_RECEBER_OBSERVACAO
)sql";

}  // namespace

TF_Titulo_Receber_Novo_Detalhe::TF_Titulo_Receber_Novo_Detalhe(TComponent* owner)
    : TF_DetailGrid2(owner) {
  Caption = "Detalhes do Título a Receber";
  Width = 900;
  Height = 640;
  lista_ = dynamic_cast<TF_Titulo_Receber_Novo*>(owner);
  b_parcela = BotaoPlano(this, ToolBar1, "b_parcela", "G&erar Parcelas",
                         &TF_Titulo_Receber_Novo_Detalhe::b_parcelaClick);
  b_parcela->Hint = "Gera as parcelas do Título";
  b_parcela->ShowHint = true;
  B_EnviarAprovacao = BotaoPlano(this, ToolBar1, "B_EnviarAprovacao", "Enviar Aprovação",
                                 &TF_Titulo_Receber_Novo_Detalhe::B_EnviarAprovacaoClick);
  B_EnviarAprovacao->Hint = "Enviar Título para Aprovação";
  b_devolucao = BotaoPlano(this, ToolBar1, "b_devolucao", "Detalhes da &Devolução",
                           &TF_Titulo_Receber_Novo_Detalhe::b_devolucaoClick);
  b_devolucao->Hint = "Mostra o que a devolução do pedido fez em torno do título";
  b_devolucao->SetVisible(false);
  CriaDatasets();
  CriaCabecalho();
  PageControl1 = make<TPageControl>(this, "PageControl1", this);
  PageControl1->Align = alClient;
  PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
  CriaAbaDocumento();
  CriaAbaInstrucoes();
  TabBoleto = Pagina(this, "TabBoleto", PageControl1, "Boleto");
  Panel_Boleto = Painel(this, "Panel_Boleto", TabBoleto, alTop);
  AcoesBoleto = std::make_unique<TAcoesBoletoTitulo>(*this);
  TabLucrosPerdas = Pagina(this, "TabLucrosPerdas", PageControl1, "Lucros e Perdas");
  TDataSource* ds = lista_ ? lista_->DS_Titulo_Receber : nullptr;
  TDBEdit* indiceLucroPerda =
      CampoDB(this, "DBEdit_IndiceLucroPerda", TabLucrosPerdas, ds, "CODIGO_INDICE_LUCRO_PERDA");
  indiceLucroPerda->OnExit = [this](TObject* s) { DBEdit_IndiceLucroPerdaExit(s); };
  RotulaCampos(
      this,
      {{CampoDB(this, "DBEdit_DataLucroPerda", TabLucrosPerdas, ds, "DATA_LUCRO_PERDA"), "Data"},
       {indiceLucroPerda, "Índice"},
       {CampoDB(this, "DBEdit_ValorLucroPerda", TabLucrosPerdas, ds, "VALOR_LUCRO_PERDA"),
        "Valor"}});
  CriaAbaObservacoes();
  CriaAbaComentarios();
  CriaAbasHistorico();
  // The tabs in the order the clerk knows them, after the first three.
  for (TTabSheet* aba : {TabNegociacao, TabHistorico, TabConversao, TabSerasa, TabLucrosPerdas,
                         TabObservacoes, TabComentarios, TabComissao, TabHistCancelamento}) {
    aba->SetPageControl(nullptr);
    aba->SetPageControl(PageControl1);
  }
  LigaPesquisas();
  // The creation of the form: the instruction and instalment dialogs, the
  // origin items, list mode off.
  instrucao_ = make<TF_Titulo_Receber_Novo_Detalhe_Instrucao>(
      this, "F_Titulo_Receber_Novo_Detalhe_Instrucao");
  F_Titulo_Receber_Novo_Detalhe_Instrucao = instrucao_;
  parcelas_ = make<TF_GerarParcelasContasReceber>(this, "F_GerarParcelasContasReceber");
  F_GerarParcelasContasReceber = parcelas_;
  RuzaviDBRadioGroup1->Items.Clear();
  RuzaviDBRadioGroup1->Values.Clear();
  for (const char* item : {"Diversos", "Previsões", "Faturamento", "Contrato", "Adiantamento"})
    RuzaviDBRadioGroup1->Items.Add(item);
  for (const char* valor : {"D", "P", "F", "T", "A"}) RuzaviDBRadioGroup1->Values.Add(valor);
  if (ValorOuZero(ValorConfiguracao("utiliza_academico")) == 1) {
    RuzaviDBRadioGroup1->Items.Add("Mensalidades");
    RuzaviDBRadioGroup1->Values.Add("M");
  }
  RuzaviDBRadioGroup1->Items.Add("Conversão");
  RuzaviDBRadioGroup1->Values.Add("O");
  ImpressaoBoletoPelaTelaTituloReceber = false;
  vErroHomologacao = false;
}

TF_Titulo_Receber_Novo_Detalhe::~TF_Titulo_Receber_Novo_Detalhe() {
  if (F_Titulo_Receber_Novo_Detalhe == this) F_Titulo_Receber_Novo_Detalhe = nullptr;
}

TQuery* TF_Titulo_Receber_Novo_Detalhe::Titulo() const {
  return lista_ ? lista_->Q_Titulo_Receber : MainTable;
}

void TF_Titulo_Receber_Novo_Detalhe::CriaDatasets() {
  Q_Parametros = QueryDaTela(this, "Q_Parametros", kSqlParametros);
  Q_Parametro = QueryDaTela(this, "Q_Parametro", kSqlParametro);
  Q_ContaContabil = QueryDaTela(this, "Q_ContaContabil", kSqlContaContabil);
  Q_Documento = QueryDaTela(this, "Q_Documento", kSqlDocumento);
  DS_Documento = FonteDe(this, "DS_Documento", Q_Documento);

  Q_Instrucao = QueryDaTela(this, "Q_Instrucao", kSqlInstrucao);
  Upd_Instrucao = AtualizacaoDaQuery(this, "Upd_Instrucao", Q_Instrucao,
                                     {.InsertSQL = kSqlInsereInstrucao,
                                      .ModifySQL = kSqlAlteraInstrucao,
                                      .DeleteSQL = kSqlExcluiInstrucao});
  DSQ_Instrucao_Titulo = FonteDe(this, "DSQ_Instrucao_Titulo", Q_Instrucao);
  Q_Instrucao->AfterScroll = [this](TDataSet& d) { Q_InstrucaoAfterScroll(d); };
  Q_Instrucao->BeforeOpen = [this](TDataSet& d) { Q_InstrucaoBeforeOpen(d); };
  Q_Instrucao->AfterOpen = [this](TDataSet& d) { Q_InstrucaoAfterOpen(d); };
  Q_Instrucao->AfterInsert = [this](TDataSet& d) { Q_InstrucaoAfterInsert(d); };
  Q_Instrucao->BeforePost = [this](TDataSet& d) { Q_InstrucaoBeforePost(d); };
  Q_Instrucao->BeforeDelete = [this](TDataSet& d) { Q_InstrucaoBeforeDelete(d); };
  Q_Instrucao->AfterPost = [this](TDataSet& d) { Q_InstrucaoAfterPost(d); };

  Q_Comentario = QueryDaTela(this, "Q_Comentario", kSqlComentario);
  Upd_Comentario = AtualizacaoDaQuery(this, "Upd_Comentario", Q_Comentario,
                                      {.InsertSQL = kSqlInsereComentario,
                                       .ModifySQL = kSqlAlteraComentario,
                                       .DeleteSQL = kSqlExcluiComentario});
  Ds_Comentario = FonteDe(this, "Ds_Comentario", Q_Comentario);
  Q_Comentario->AfterInsert = [this](TDataSet& d) { Q_ComentarioAfterInsert(d); };
  // The grid shows the comment's beginning, which the select cuts: a row
  // just typed shows it too.
  Q_Comentario->BeforePost = [](TDataSet& d) {
    d.FieldByName("COMENTARIO_MOSTRAR")
        ->SetValue(Variant(Copy(d.FieldByName("COMENTARIO")->AsString(), 1, 200)));
  };

  Q_Observacao = QueryDaTela(this, "Q_Observacao", kSqlObservacao);
  Upd_Observacao = AtualizacaoDaQuery(this, "Upd_Observacao", Q_Observacao,
                                      {.InsertSQL = kSqlInsereObservacao,
                                       .ModifySQL = kSqlAlteraObservacao,
                                       .DeleteSQL = kSqlExcluiObservacao});
  DS_Observacao = FonteDe(this, "DS_Observacao", Q_Observacao);
  Q_Observacao->AfterInsert = [this](TDataSet& d) { Q_ObservacaoAfterInsert(d); };
  Q_Observacao->AfterPost = [this](TDataSet& d) { Q_ObservacaoAfterPost(d); };

  qryTituloReceberBoleto = QueryDaTela(this, "qryTituloReceberBoleto", kSqlBoletosTitulo);
  DS_TituloReceberBoleto = FonteDe(this, "DS_TituloReceberBoleto", qryTituloReceberBoleto);
  Q_ParametrosVenda = QueryDaTela(this, "Q_ParametrosVenda", kSqlParametrosVenda);
}

void TF_Titulo_Receber_Novo_Detalhe::CriaCabecalho() {
  TDataSource* ds = lista_ ? lista_->DS_Titulo_Receber : nullptr;
  Panel_Cabecalho = Painel(this, "Panel_Cabecalho", this, alTop);
  TWinControl* p = Panel_Cabecalho;
  // A code edit with its label, its search button (also F3) and the name
  // beside it.
  auto codigo = [this, ds, p](TDBEdit*& edit, const char* nome, const char* campo,
                              const char* titulo, TSpeedButton** botao, const char* nomeBotao,
                              const char* campoTexto) {
    edit = CampoDB(this, nome, p, ds, campo);
    RotuloDe(this, std::string("lbl") + nome, edit, titulo);
    if (botao) {
      *botao = Botao(this, nomeBotao, p, "", "Pesquisa");
      LigaF3(edit, *botao);
    }
    TDBEdit* texto = nullptr;
    if (campoTexto) texto = TextoDB(this, std::string("DBText_") + nome, p, ds, campoTexto);
    return texto;
  };
  codigo(DBEdit11, "DBEdit11", "CODIGO_EMPRESA_LOCAL", "Local", &b_Local, "b_Local",
         "RAZAO_SOCIAL_EMPRESA_ORIGEM");
  codigo(DBEdit30, "DBEdit30", "CODIGO_EMPRESA", "Empresa", &b_empresa, "b_empresa",
         "RAZAO_SOCIAL_EMPRESA");
  codigo(DBEdit_Especie, "DBEdit_Especie", "CODIGO_ESPECIE", "Espécie", &B_Especie, "B_Especie",
         "DESCRICAO_ESPECIE_TITULO");
  DBEdit_Especie->CharCase = ecUpperCase;
  codigo(DBEdit_Numero, "DBEdit_Numero", "NUMERO_TITULO", "Número", nullptr, "", nullptr);
  codigo(DBEdit_Cliente, "DBEdit_Cliente", "CODIGO_CLIENTE", "Cliente", &b_cliente, "b_cliente",
         "RAZAO_SOCIAL_CLIENTE");
  Label_CNPJ = Rotulo(this, "Label_CNPJ", p, "");
  codigo(DBEdit_Emitente, "DBEdit_Emitente", "CODIGO_CLIENTE_EMITENTE", "Emitente", &b_emitente,
         "b_emitente", "EMITENTE");
  codigo(DBEdit_Representante, "DBEdit_Representante", "CODIGO_REPRESENTANTE", "Agente",
         &b_representante, "b_representante", "RAZAO_SOCIAL_REPRESENTANTE");
  codigo(DBEdit_Empenho, "DBEdit_Empenho", "CODIGO_EMPENHO", "Empenho", &b_empenho, "b_empenho",
         "DESCRICAO_EMPENHO");
  lblEmpenho = dynamic_cast<TLabel*>(FindComponent("lblDBEdit_Empenho"));
  DBText_ObjetoCusto = codigo(DBEdit15, "DBEdit15", "CODIGO_OBJETO_CUSTO", "Objeto de Custo",
                              &b_objeto_custo, "b_objeto_custo", "DESCRICAO_OBJETO_CUSTO");
  lblObjetoCusto = dynamic_cast<TLabel*>(FindComponent("lblDBEdit15"));
  for (TControl* c :
       {static_cast<TControl*>(DBEdit15), static_cast<TControl*>(b_objeto_custo),
        static_cast<TControl*>(DBText_ObjetoCusto), static_cast<TControl*>(lblObjetoCusto)})
    c->SetVisible(false);
  codigo(DBEdit_EspecieCobranca, "DBEdit_EspecieCobranca", "ID_ESPECIE_COBRANCA",
         "Espécie Cobrança", &b_Especie_Cobranca, "b_Especie_Cobranca",
         "DESCRICAO_ESPECIE_COBRANCA");
  codigo(DBEdit_Banco, "DBEdit_Banco", "CODIGO_BANCO", "Banco", &b_banco, "b_banco", "NOME_BANCO");
  DBText_Conta = codigo(DBEdit_Conta, "DBEdit_Conta", "NUMERO_CONTA", "Conta Corrente",
                        &b_conta_corrente, "b_conta_corrente", "NOME_CONTA_CORRENTE");
  lblConta = dynamic_cast<TLabel*>(FindComponent("lblDBEdit_Conta"));
  RuzaviDBRadioGroup1 = make<TDBRadioGroup>(this, "RuzaviDBRadioGroup1", p);
  RuzaviDBRadioGroup1->Caption = "Origem";
  if (ds) RuzaviDBRadioGroup1->bind(ds, "ORIGEM");
  RuzaviDBRadioGroup1->OnClick = [this](TObject* s) { RuzaviDBRadioGroup1Change(s); };
  lblDocumentoOrigem = Rotulo(this, "lblDocumentoOrigem", p, "Documento Origem");
  DBText_DocumentoOrigem = TextoDB(this, "DBText_DocumentoOrigem", p, DS_Documento, "DOCUMENTO");
  auto* usuarios = Grupo(this, "GroupBox_Usuarios", p, "Usuários");
  RotulaCampos(
      this, {{TextoDB(this, "DBText_UsuarioCriacao", usuarios, ds, "USUARIO_CRIACAO"), "Criação"},
             {TextoDB(this, "DBText_DataCriacao", usuarios, ds, "DATA_CRIACAO"), "Data Criação"},
             {TextoDB(this, "DBText_UsuarioAprova", usuarios, ds, "USUARIO_APROVA"), "Aprovação"},
             {TextoDB(this, "DBText_DataAprova", usuarios, ds, "DATA_APROVA"), "Data Aprovação"}});

  Panel8 = Painel(this, "Panel8", this, alTop);
  RotulaCampos(
      this,
      {{TextoDB(this, "DBText_BancoCorrespondente", Panel8, ds, "BANCO_CORRESPONDENTE"),
        "Banco Correspondente"},
       {TextoDB(this, "DBText_NomeBancoCorrespondente", Panel8, ds, "NOME_BANCO_CORRESPONDENTE"),
        "Nome Banco Correspondente"},
       {TextoDB(this, "DBText_ContaCorrespondente", Panel8, ds, "NUMERO_CONTA_CORRES"),
        "Conta Correspondente"},
       {TextoDB(this, "DBText_NomeContaCorrespondente", Panel8, ds, "NOME_CONTA_CORRES"),
        "Nome Conta Correspondente"}});
  Panel8->SetVisible(false);
  pnlSituacaoAprovacao = Painel(this, "pnlSituacaoAprovacao", this, alTop);
  lblAprovacao = Rotulo(this, "lblAprovacao", pnlSituacaoAprovacao, "Aprovação");
  DBText_SituacaoAprovacao = TextoDB(this, "DBText_SituacaoAprovacao", pnlSituacaoAprovacao, ds,
                                     "DESCRICAO_SITUACAO_APROVACAO");
  pnlSituacaoAprovacao->SetVisible(false);
  B_EnviarAprovacao->SetVisible(false);

  DBEdit11->OnExit = [this](TObject* s) { DBEdit11Exit(s); };
  DBEdit30->OnExit = [this](TObject* s) { DBEdit30Exit(s); };
  DBEdit_Especie->OnExit = [this](TObject* s) { DBEdit_EspecieExit(s); };
  DBEdit_Cliente->OnExit = [this](TObject* s) { DBEdit_ClienteExit(s); };
  DBEdit_Emitente->OnExit = [this](TObject* s) { DBEdit_EmitenteExit(s); };
  DBEdit_Representante->OnExit = [this](TObject* s) { DBEdit_RepresentanteExit(s); };
  DBEdit_Empenho->OnExit = [this](TObject* s) { DBEdit_EmpenhoExit(s); };
  DBEdit15->OnExit = [this](TObject* s) { DBEdit15Exit(s); };
  DBEdit_EspecieCobranca->OnExit = [this](TObject* s) { DBEdit_EspecieCobrancaExit(s); };
  DBEdit_Banco->OnEnter = [this](TObject* s) { DBEdit_BancoEnter(s); };
  DBEdit_Banco->OnExit = [this](TObject* s) { DBEdit_BancoExit(s); };
  DBEdit_Conta->OnChange = [this](TObject*) {
    if (Editando()) PesquisarConta = true;
  };
  DBEdit_Conta->OnExit = [this](TObject* s) { DBEdit_ContaExit(s); };
}

void TF_Titulo_Receber_Novo_Detalhe::CriaAbaDocumento() {
  TDataSource* ds = lista_ ? lista_->DS_Titulo_Receber : nullptr;
  TabDocumento = Pagina(this, "TabDocumento", PageControl1, "Documento");
  TWinControl* p = TabDocumento;
  DBEdit_Emissao = CampoDB(this, "DBEdit_Emissao", p, ds, "DATA_EMISSAO");
  lblEmissao = RotuloDe(this, "lblEmissao", DBEdit_Emissao, "Emissão");
  DBEdit_VencimentoOriginal =
      CampoDB(this, "DBEdit_VencimentoOriginal", p, ds, "DATA_VENCIMENTO_ORIGINAL");
  DBEdit_Vencimento = CampoDB(this, "DBEdit_Vencimento", p, ds, "DATA_VENCIMENTO");
  DBEdit_Valor = CampoDB(this, "DBEdit_Valor", p, ds, "VALOR");
  DBEdit_Multa = CampoDB(this, "DBEdit_Multa", p, ds, "MULTA");
  DBEdit_Mora = CampoDB(this, "DBEdit_Mora", p, ds, "MORA_DIARIA");
  DBEdit_Desconto = CampoDB(this, "DBEdit_Desconto", p, ds, "DESCONTO");
  DBEdit_DataDesconto = CampoDB(this, "DBEdit_DataDesconto", p, ds, "DATA_DESCONTO");
  DBEdit_Abatimento = CampoDB(this, "DBEdit_Abatimento", p, ds, "ABATIMENTO");
  DBEdit_Despesas = CampoDB(this, "DBEdit_Despesas", p, ds, "DESPESAS");
  DBEdit_Indice = CampoDB(this, "DBEdit_Indice", p, ds, "CODIGO_INDICE");
  b_indice = Botao(this, "b_indice", p, "", "Pesquisa");
  LigaF3(DBEdit_Indice, b_indice);
  DBMemo_Observacao = make<TDBMemo>(this, "DBMemo_Observacao", p);
  if (ds) DBMemo_Observacao->bind(ds, "OBSERVACAO");
  DBMemo_Observacao->MaxLength = 1024;
  DBEdit_NumeroTituloBanco =
      TextoDB(this, "DBEdit_NumeroTituloBanco", p, ds, "NUMERO_TITULO_BANCO");
  DBEdit_ValorAtualizado = TextoDB(this, "DBEdit_ValorAtualizado", p, ds, "VALOR_ATUALIZADO");
  auto* cambio = Grupo(this, "GroupBox_FechamentoCambio", p, "Fechamento Câmbio");
  DBEdit_DataFechamentoCambio =
      CampoDB(this, "DBEdit_DataFechamentoCambio", cambio, ds, "DATA_FECHAMENTO_CAMBIO");
  DBEdit_ValorFechamentoCambio =
      CampoDB(this, "DBEdit_ValorFechamentoCambio", cambio, ds, "VALOR_FECHAMENTO_CAMBIO");
  DBText_CotacaoDia = TextoDB(this, "DBText_CotacaoDia", p, ds, "COTACAO_DIA");
  lblCotacaoDia = RotuloDe(this, "lblCotacaoDia", DBText_CotacaoDia, "Cotação Dia");
  // The updated value of a title in another currency is in the national
  // one: its symbol stands beside it.
  DBText_CifraNacional = TextoDB(this, "DBText_CifraNacional", p, ds, "CIFRA_MOEDA_NACIONAL");
  RotulaCampos(
      this,
      {{TextoDB(this, "DBText_CotacaoEmissao", p, ds, "COTACAO_EMISSAO"), "Cotação Dia Emissão"},
       {TextoDB(this, "DBText_DataBaixaPerda", p, ds, "DATA_BAIXA_PERDA"), "Data Baixa Perda"},
       {TextoDB(this, "DBText_NotaSaida", p, ds, "NOTA_SAIDA"), "Nota Saída"},
       {TextoDB(this, "DBText_EspecieNota", p, ds, "ESPECIE_NOTA"), "Espécie"},
       {TextoDB(this, "DBText_SerieNota", p, ds, "SERIE_NOTA"), "Série"},
       {TextoDB(this, "DBText_NossoNumeroCorrespondente", p, ds, "NOSSO_NUMERO_BCOCORRESPONDENTE"),
        "Nº Título Banco Correspondente"}});
  RotulaCampos(this, {{DBEdit_VencimentoOriginal, "Vencimento Original"},
                      {DBEdit_Vencimento, "Vencimento"},
                      {DBEdit_Valor, "Valor"},
                      {DBEdit_Multa, "Multa"},
                      {DBEdit_Mora, "Mora Diária"},
                      {DBEdit_Desconto, "Desconto"},
                      {DBEdit_DataDesconto, "%  até"},
                      {DBEdit_Abatimento, "Abatimento"},
                      {DBEdit_Despesas, "Despesas"},
                      {DBEdit_Indice, "Moeda"},
                      {DBMemo_Observacao, "Observação"},
                      {DBEdit_NumeroTituloBanco, "Nº Título Banco"},
                      {DBEdit_ValorAtualizado, "Valor Atualizado"}});
  DBEdit_VencimentoOriginal->OnExit = [this](TObject* s) { DBEdit_VencimentoOriginalExit(s); };
  DBEdit_Desconto->OnEnter = [this](TObject* s) { DBEdit_DescontoEnter(s); };
  DBEdit_Desconto->OnExit = [this](TObject* s) { DBEdit_DescontoExit(s); };
  DBEdit_Valor->OnExit = [this](TObject* s) { DBEdit_ValorExit(s); };
  DBEdit_Indice->OnExit = [this](TObject* s) { DBEdit_IndiceExit(s); };
}

void TF_Titulo_Receber_Novo_Detalhe::CriaAbaInstrucoes() {
  TabInstrucoes = Pagina(this, "TabInstrucoes", PageControl1, "Instruções");
  auto* botoes = Painel(this, "Panel_Instrucoes", TabInstrucoes, alTop);
  b_add_instrucao = Botao(this, "b_add_instrucao", botoes, "Adiciona");
  b_mod_Instrucao = Botao(this, "b_mod_Instrucao", botoes, "Modifica");
  b_del_instrucao = Botao(this, "b_del_instrucao", botoes, "Exclui");
  b_add_instrucao->OnClick = [this](TObject* s) { b_add_instrucaoClick(s); };
  b_mod_Instrucao->OnClick = [this](TObject* s) { b_mod_InstrucaoClick(s); };
  b_del_instrucao->OnClick = [this](TObject* s) { b_del_instrucaoClick(s); };
  GridInstrucaoDBTableView1 =
      Grade(this, "GridInstrucao", TabInstrucoes, DSQ_Instrucao_Titulo, &GridInstrucao);
  GridInstrucao->Align = alClient;
  GridInstrucaoDBTableView1->OptionsData.Editing = false;
  for (auto [campo, titulo] :
       {std::pair{"SEQUENCIAL_INSTRUCAO_RECEBER", "Chave"}, std::pair{"DATA", "Data"},
        std::pair{"USERNAME", "Usuário"}, std::pair{"CODIGO_INSTRUCAO_COBRANCA", "Instrução"},
        std::pair{"DESCRICAO", "Descrição"}, std::pair{"COMPLEMENTO", "Complemento"},
        std::pair{"OBSERVACAO_MOSTRAR", "Observação"}, std::pair{"NUMERO_REMESSA", "Remessa"},
        std::pair{"SEQUENCIAL_RETORNO", "Retorno"}, std::pair{"DATA_REMESSA", "Data Remessa"},
        std::pair{"DATA_RETORNO", "Data Retorno"}, std::pair{"USUARIO_VISTO", "Usuário Visto"},
        std::pair{"DATA_VISTO", "Data Visto"}, std::pair{"USUARIO_APROVACAO", "Usuário Aprovação"},
        std::pair{"DATA_APROVACAO", "Data Aprovação"}, std::pair{"DATA_CRIACAO", "Data Criação"}})
    Coluna(GridInstrucaoDBTableView1, campo, titulo);
  GridInstrucao->Hint = "Duplo clique para mostrar a observação";
  GridInstrucaoDBTableView1->OnDblClick = [this](TObject*) {
    if (Q_Instrucao->IsEmpty() || Q_Instrucao->FieldByName("OBSERVACAO")->AsString().empty())
      return;
    auto* f = make<TF_Titulo_Receber_Novo_Observacao_Instrucao>(
        this, "F_Titulo_Receber_Novo_Observacao_Instrucao");
    F_Titulo_Receber_Novo_Observacao_Instrucao = f;
    f->ShowModal();
    f->Release();
  };
}

void TF_Titulo_Receber_Novo_Detalhe::CriaAbaObservacoes() {
  TabObservacoes = Pagina(this, "TabObservacoes", PageControl1, "Observações");
  auto* botoes = Painel(this, "Panel_Observacoes", TabObservacoes, alTop);
  b_add_observacao = Botao(this, "b_add_observacao", botoes, "Adiciona");
  b_mod_observacao = Botao(this, "b_mod_observacao", botoes, "Modifica");
  b_del_observacao = Botao(this, "b_del_observacao", botoes, "Exclui");
  GridObservacaoDBTableView1 =
      Grade(this, "GridObservacao", TabObservacoes, DS_Observacao, &GridObservacao);
  GridObservacao->Align = alClient;
  for (auto [campo, titulo] : {std::pair{"DIA", "Dia"}, std::pair{"N_NOTA", "Nota Nº"},
                               std::pair{"SERIE", "Série"}, std::pair{"VALOR", "Valor"}})
    Coluna(GridObservacaoDBTableView1, campo, titulo)->Options.Editing = true;
  // The value is kept as text; the column reads it as an amount.
  GridObservacaoDBTableView1->GetColumnByFieldName("VALOR")->Properties.DisplayFormat =
      "##,###,##0.00";
  b_add_observacao->OnClick = [this](TObject*) {
    TQuery* t = Titulo();
    if (t->State() == dsInsert && !ModoDevolucao()) {
      Grava();
      t->Edit();
    }
    Q_Observacao->Append();
    FocaControle(GridObservacao);
  };
  b_mod_observacao->OnClick = [this](TObject*) {
    if (Q_Observacao->IsEmpty()) return;
    Q_Observacao->Edit();
    FocaControle(GridObservacao);
  };
  b_del_observacao->OnClick = [this](TObject*) {
    if (Q_Observacao->IsEmpty()) return;
    Q_Observacao->Delete();
    NaTransacao(*Q_Observacao->Database(), [this] { GravaObservacoes(); });
    Q_Observacao->CommitUpdates();
  };
}

void TF_Titulo_Receber_Novo_Detalhe::CriaAbaComentarios() {
  TabComentarios = Pagina(this, "TabComentarios", PageControl1, "Comentários");
  auto* botoes = Painel(this, "Panel_Comentarios", TabComentarios, alTop);
  b_add_adiciona = Botao(this, "b_add_adiciona", botoes, "Adiciona");
  b_Mod_Comentario = Botao(this, "b_Mod_Comentario", botoes, "Modifica");
  b_Mod_Comentario->Hint = "O comentário só poderá ser alterado pelo mesmo usuário que criou.";
  b_Del_comentario = Botao(this, "b_Del_comentario", botoes, "Exclui");
  b_Del_comentario->Hint =
      "A exclusão só será possível caso os paramêtros de venda estejam configurados.";
  b_add_adiciona->OnClick = [this](TObject* s) { b_add_adicionaClick(s); };
  b_Mod_Comentario->OnClick = [this](TObject* s) { b_Mod_ComentarioClick(s); };
  b_Del_comentario->OnClick = [this](TObject* s) { b_Del_comentarioClick(s); };
  GridComentarioDBTableView1 =
      Grade(this, "GridComentario", TabComentarios, Ds_Comentario, &GridComentario);
  GridComentario->Align = alClient;
  GridComentarioDBTableView1->OptionsData.Editing = false;
  Coluna(GridComentarioDBTableView1, "DATA_OCORRENCIA", "Data");
  Coluna(GridComentarioDBTableView1, "COMENTARIO_MOSTRAR", "Comentário");
  Coluna(GridComentarioDBTableView1, "DATA_PROX_OCORRENCIA", "Próx. Acompanhamento");
  Coluna(GridComentarioDBTableView1, "USUARIO", "Usuário");
  GridComentario->Hint = "Duplo clique para visualizar o comentário";
  GridComentarioDBTableView1->OnDblClick = [this](TObject* s) {
    if (!Q_Comentario->IsEmpty()) b_Mod_ComentarioClick(s);
  };
}

void TF_Titulo_Receber_Novo_Detalhe::FormDestroy(TObject* Sender) {
  TF_DetailGrid2::FormDestroy(Sender);
  if (instrucao_) {
    instrucao_->Free();
    instrucao_ = nullptr;
  }
  if (parcelas_) {
    parcelas_->Free();
    parcelas_ = nullptr;
  }
}

}  // namespace vorta
