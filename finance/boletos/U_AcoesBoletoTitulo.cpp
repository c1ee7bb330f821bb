/*
 * Drives the boleto tab of a receivable title: showing, sending, generating, complementing and
 * replacing its boleto, and printing the boleto of a PEFIN item. The constructor puts buttons,
 * grid and queries on the detail form, and the handlers work on the current record of the list
 * form's title query. They check their rules first, refusing through Recusa, and then open a
 * dialog or run the generator. Complementing and replacing share one path, TituloConvertivel,
 * PodeConverter and Converte, in that order, because the first opens the query that the second
 * reads.
 */
#include "finance/boletos/U_AcoesBoletoTitulo.h"

#include <memory>
#include <string>

#include "finance/boletos/U_EdocImpressaoBoleto.h"
#include "finance/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasArquivos.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSistema.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_Notify.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/Interaction.h"

namespace vorta {

// clang-format off
const char* const kMsgHistoricoRecebimento = "Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a opção Complementar!";
const char* const kMsgValorModificado = "Operação não permitida porque o valor original do título já foi modificado. Por favor utilize a opção Substituir ou Complementar!";
const char* const kMsgSemHistorico = "Operação não permitida porque o título não possui histórico de recebimento! Por favor utilize a opção Substituir!";
// clang-format on

namespace {

// The title's boletos, newest first, as the tab lists them.
const char* const kSqlTituloReceberBoleto = R"sql(
SELECT /*PRG# 4050*/ TRB.ID_TITULO_RECEBER_BOLETO, TRB.SEQUENCIAL_TITULO_RECEBER, TRB.BOLETO_IMPRESSO, TRB.NOME_ARQUIVO, TRB.USUARIO_CRIACAO, TRB.DATA_CRIACAO, TRB.ORIGEM, TRB.VALOR_BOLETO, TRB.JUSTIFICATIVA, DECODE(TRB.ORIGEM, 'A', 'Faturamento', 'Manual') DESCRICAO_ORIGEM FROM VORTA_FIN.TITULO_RECEBER_BOLETO TRB WHERE TRB.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER ORDER BY TRB.DATA_CRIACAO DESC
)sql";

// Finds instructions that changed the title's value, and only when the title already has a boleto.
// A value changed before the first boleto gives no row, so it does not stop that boleto from being
// generated.
const char* const kSqlInstrucaoValor = R"sql(
select i.* from vorta_fin.instrucao_cobranca c, vorta_fin.instrucao_titulo i where c.codigo_instrucao_cobranca = i.codigo_instrucao_cobranca and c.campo_modificacao = 'V' and c.tipo_complemento = 'N' and c.atualiza_titulo = 1 and i.sequencial_titulo_receber = :sequencial_titulo_receber and exists(select 1 from vorta_fin.titulo_receber_boleto b where b.sequencial_titulo_receber = :sequencial_titulo_receber)
)sql";

// The title is looked up as the destination of a conversion, so a row means it was itself born
// from one, not that it has been converted into another.
const char* const kSqlVerificaConversao = R"sql(
select * from vorta_fin.item_conversao_receber c where c.sequencial_titulo_destino = :sequencial_titulo_receber and c.origem = 'B'
)sql";

// The handlers read the result as a number: 1 allows a conversion if there is still value to
// collect, and 0 means the title lacks the instruction that withdraws it from the bank.
const char* const kSqlRetiradaBanco = R"sql(
SELECT vorta_fin.pkg_titulo_receber.possui_retirada_banco(:sequencial_titulo_receber) possui_retirada_banco from dual
)sql";

// The sources of the title's settlement history, as its history tab lists
// them.
const char* const kSqlHistoricoRecebimento = R"sql(
SELECT COUNT(1) QTDE
  FROM VORTA_FIN.TITULO_RECEBER T
 WHERE T.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
   AND (T.DATA_BAIXA IS NOT NULL
        OR EXISTS (SELECT 1 FROM VORTA_FIN.RECEBIMENTO_TITULO R
                    WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)
        OR EXISTS (SELECT 1 FROM VORTA_FIN.RECEBIMENTO_TITULO_CHEQUE R
                    WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)
        OR EXISTS (SELECT 1 FROM VORTA_FIN.RECEBIMENTO_FATURA R
                    WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER))
)sql";

// The open value is computed by the package at the time of the query; Converte uses it to bring
// the record on screen up to date after a conversion.
const char* const kSqlValorAberto = R"sql(
SELECT VORTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(Sequencial_Titulo_Receber) VALOR_ABERTO
  FROM VORTA_FIN.TITULO_RECEBER WHERE Sequencial_Titulo_Receber = :Sequencial_Titulo_Receber
)sql";

// The item's boleto is printed on a title the package makes for it, which
// goes again once the boleto is stored on the item. The package's own
// commit is left out: the whole action is one transaction, so a failure
// after it never leaves that title among the client's receivables.
const char* const kSqlGeraBoletoPefin = R"sql(
declare
  sequencial_titulo_gerado number;
begin
  sequencial_titulo_gerado := vorta_fin.pkg_serasa_pefin_item.gera_boleto_pefin(:p_id_serasa_pefin_item);
end;
)sql";

const char* const kSqlExcluiTituloGerado = R"sql(
 delete from vorta_fin.titulo_receber where sequencial_titulo_receber = :sequencial_titulo_gerado 
)sql";

// Clears the item's link, which would otherwise go on naming the title removed by the delete
// above.
const char* const kSqlDesligaTituloGerado = R"sql(
 update vorta_fin.serasa_pefin_item set sequencial_titulo_gerado = null where id_serasa_pefin_item = :id_serasa_pefin_item 
)sql";

const char* const kSemBoleto =
    "Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!";

// Closes first so that the new title takes effect on opening. The query is left open for the
// caller, which tests it or reads its fields.
void Reabre(TQuery* q, const Variant& titulo) {
  q->Close();
  q->ParamByName("sequencial_titulo_receber").SetValue(titulo);
  q->Open();
}

}  // namespace

// The count always gives one row, so QTDE can be read without an empty test. It counts the title
// and not its receipts: with no DATA_BAIXA and two cheque rows, the EXISTS holds and QTDE is 1. An
// unknown title gives 0, hence false.
bool PossuiHistoricoRecebimento(const Variant& Titulo) {
  return NumeroCampo(
             AbreQuery(kSqlHistoricoRecebimento, {{"SEQUENCIAL_TITULO_RECEBER", Titulo}}).get(),
             "QTDE") > 0;
}

// Opens its own query on the SQL that Q_InstrucaoValor also uses, so callers need neither the tab
// nor its state.
bool PossuiInstrucaoValor(const Variant& Titulo) {
  return !AbreQuery(kSqlInstrucaoValor, {{"sequencial_titulo_receber", Titulo}})->IsEmpty();
}

// The controls are made with the detail form as owner, while their click handlers capture this
// object, so it has to exist for as long as the buttons can be clicked.
TAcoesBoletoTitulo::TAcoesBoletoTitulo(TF_Titulo_Receber_Novo_Detalhe& Detalhe) : d_(Detalhe) {
  btnVisualizaBoleto = BotaoPlano(&d_, d_.Panel_Boleto, "btnVisualizaBoleto", "Visualiza",
                                  [this](TObject* s) { btnVisualizaBoletoClick(s); });
  btnEnvia = BotaoPlano(&d_, d_.Panel_Boleto, "btnEnvia", "Envia",
                        [this](TObject* s) { btnEnviaClick(s); });
  btnNovoBoleto = BotaoPlano(&d_, d_.Panel_Boleto, "btnNovoBoleto", "Atualizar",
                             [this](TObject* s) { btnNovoBoletoClick(s); });
  btnComplementar = BotaoPlano(&d_, d_.Panel_Boleto, "btnComplementar", "Complementar",
                               [this](TObject* s) { btnComplementarClick(s); });
  btnSubstituirBoleto = BotaoPlano(&d_, d_.Panel_Boleto, "btnSubstituirBoleto", "Substituir",
                                   [this](TObject* s) { btnSubstituirBoletoClick(s); });
  // Sets the buttons side by side in list order, each starting where the one before ends: with
  // widths of 75 the first three stand at 0, 75 and 150.
  int esquerda = 0;
  for (TSpeedButton* b :
       {btnVisualizaBoleto, btnEnvia, btnNovoBoleto, btnComplementar, btnSubstituirBoleto}) {
    b->Left = esquerda;
    esquerda += b->Width;
  }
  // The detail keeps the list; the tab says what each boleto was.
  d_.qryTituloReceberBoleto->SQL.SetText(kSqlTituloReceberBoleto);
  // The format is set on a field of the opened query, and the list is reopened after changes, so
  // it is applied again on each opening.
  d_.qryTituloReceberBoleto->AfterOpen = [](TDataSet& ds) {
    ds.FieldByName("VALOR_BOLETO")->DisplayFormat = ",0.00";
  };
  TcxGridDBTableView* boletos = Grade(&d_, "cxGridBoleto", d_.TabBoleto, d_.DS_TituloReceberBoleto,
                                      &cxGridBoleto, "cxGridBoletoDBTableView1");
  boletos->OptionsData.Editing = false;
  for (auto [campo, titulo] :
       {std::pair{"DATA_CRIACAO", "Data Criação"}, std::pair{"USUARIO_CRIACAO", "Usuário"},
        std::pair{"DESCRICAO_ORIGEM", "Origem"}, std::pair{"VALOR_BOLETO", "Valor Boleto"},
        std::pair{"JUSTIFICATIVA", "Justificativa"}, std::pair{"NOME_ARQUIVO", "Arquivo"}})
    Coluna(boletos, campo, titulo);
  // These three are only created here. btnNovoBoletoClick opens the first, and TituloConvertivel
  // the other two, each time with the key of the title at hand.
  Q_InstrucaoValor = QueryDaTela(&d_, "Q_InstrucaoValor", kSqlInstrucaoValor);
  Q_VerficaConversao = QueryDaTela(&d_, "Q_VerficaConversao", kSqlVerificaConversao);
  Q_RetiradaBanco = QueryDaTela(&d_, "Q_RetiradaBanco", kSqlRetiradaBanco);
}

void TAcoesBoletoTitulo::btnVisualizaBoletoClick(TObject*) {
  // Cleared even when the button turns out to be disabled. The PEFIN handler later passes this
  // same flag of the detail form on to its generator.
  d_.ImpressaoBoletoPelaTelaTituloReceber = false;
  if (!btnVisualizaBoleto->Enabled()) return;
  TQuery& t = *d_.Lista()->Q_Titulo_Receber;
  if (!d_.qryTituloReceberBoleto->IsEmpty()) {
    d_.VerificaSituacaoNota(t.FieldByName("CHAVE")->Value());
    Owned<TF_eDocImpressaoBoleto> gerador = Create<TF_eDocImpressaoBoleto>();
    gerador->Empresa = t.FieldByName("CODIGO_EMPRESA")->AsFloat();
    gerador->ImprimeBoletoGerado(t.FieldByName("CHAVE")->AsFloat(), true);
    return;
  }
  // Accepting only starts the generation; the handler ends there and does not go on to show the
  // new boleto.
  if (MessageDlg("ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?", mtWarning, mbYesNo) == mrYes)
    btnNovoBoleto->Click();
}

void TAcoesBoletoTitulo::btnEnviaClick(TObject*) {
  if (!btnEnvia->Enabled()) return;
  if (d_.qryTituloReceberBoleto->IsEmpty()) {
    if (MessageDlg("ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?", mtWarning, mbYesNo) == mrYes)
      btnNovoBoleto->Click();
    return;
  }
  if (MessageDlg("Deseja Gerar Notificação para o Título Selecionado?", mtConfirmation, mbYesNo) !=
      mrYes)
    return;
  TQuery& t = *d_.Lista()->Q_Titulo_Receber;
  std::string caminho;
  {
    // Only the path is needed afterwards, so the generator is gone before the message is composed.
    // An empty path does not stop the sending: the attachment tag becomes empty text and no file
    // is attached.
    Owned<TF_eDocImpressaoBoleto> gerador = Create<TF_eDocImpressaoBoleto>();
    caminho = gerador->carregarBoleto(t.FieldByName("CHAVE")->AsFloat());
  }
  const std::string arquivo = caminho.empty() ? std::string() : NomeSemPasta(caminho);
  const Variant idEntidade = t.FieldByName("ID_ENTIDADE")->Value();
  auto entidade = std::make_unique<TEntidade>();
  entidade->idEntidade = idEntidade;
  AdicionaVariaveisBoleto(*entidade, t, "RAZAO_SOCIAL_CLIENTE");
  entidade->adicionarTag(Variant("<RAZAO_SOCIAL_REPRESENTANTE>"),
                         t.FieldByName("RAZAO_SOCIAL_REPRESENTANTE")->Value());
  entidade->adicionarTag(Variant("<LISTA_ANEXO>"), Variant(arquivo));
  for (const char* vazia : {"<DATA_REMESSA>", "<CONTA_REMESSA>", "<AGENCIA_REMESSA>",
                            "<CLIENTE_TITULOS_VENCIMENTO_DIA>"})
    entidade->adicionarTag(Variant(vazia), Variant(""));
  TListaEntidades entidades;
  // The key comes from the local idEntidade and not through entidade, which is moved in the same
  // call and is null afterwards; C++ does not fix the order in which the arguments are evaluated.
  entidades.AddObject(FormatFloat("0", ValorOuZero(idEntidade)), std::move(entidade));

  const Variant empresa = t.FieldByName("CODIGO_EMPRESA")->Value();
  Owned<TF_Notify> composer(make<TF_Notify>(&d_));
  // The list is passed by address. It is declared before composer, so it is destroyed after it and
  // stays valid while the form is open.
  composer->gerenciarNotificacoes("VORTA_VEN.ENTIDADE", &entidades, true, ValorOuZero(empresa), 1);
  if (!caminho.empty()) {
    TAnexo anexo;
    anexo.nomeArquivo = Variant(arquivo);
    anexo.caminhoArquivo = Variant(caminho);
    anexo.tamanhoArquivo = Variant(getTamanhoArquivoFormatado(caminho));
    anexo.idEntidade = Variant(0.0);
    composer->adicionarAnexo(anexo, anexo.idEntidade);
  }
  // The company's standard text is used only when this parameter is 1; a null counts as 0 and
  // leaves the message as gerenciarNotificacoes prepared it.
  if (ValorOuZero(BuscaValorCampo("VORTA_FIN.PARAMETROS", "ENVIAR_EMAIL_BOLETO", "CODIGO_EMPRESA",
                                  empresa)) == 1) {
    const Variant texto =
        BuscaValorCampo("VORTA_FIN.PARAMETROS", "ID_AUTO_TEXTO", "CODIGO_EMPRESA", empresa);
    composer->edtAssunto->SetText(BuscaValorCampo("vorta.auto_texto", "assunto", "id_auto_texto",
                                                  texto, "id_processo_notificacao = 1")
                                      .AsString());
    // The subject is replaced, but the body is added after the text already there, so this has to
    // come after the notification is set up.
    composer->meMensagens->SetText(composer->meMensagens->Text() +
                                   BuscaValorCampo("vorta.auto_texto", "mensagem", "id_auto_texto",
                                                   texto, "id_processo_notificacao = 1")
                                       .AsString());
  }
  composer->ShowModal();
}

void TAcoesBoletoTitulo::btnNovoBoletoClick(TObject*) {
  // The view and send handlers also reach this code by calling Click(), so the test covers those
  // ways in too.
  if (!btnNovoBoleto->Enabled()) return;
  TQuery& t = *d_.Lista()->Q_Titulo_Receber;
  // Pending changes are saved first, so the checks and the dialog work on a stored title. Edit
  // then puts the record back in the state the user had it in.
  if (t.Editing()) {
    d_.Grava();
    t.Edit();
  }
  const Variant chave = t.FieldByName("CHAVE")->Value();
  d_.VerificaSituacaoNota(chave);
  if (PossuiHistoricoRecebimento(chave)) Recusa(kMsgHistoricoRecebimento, mtInformation);
  Reabre(Q_InstrucaoValor, chave);
  if (!Q_InstrucaoValor->IsEmpty()) Recusa(kMsgValorModificado, mtInformation);
  // The correspondent account wins when there is one: with correspondent 7 and current account 3,
  // the approval is checked for 7; with a null correspondent, for 3.
  const bool correspondente = !t.FieldByName("SEQ_CONTA_CORRESPONDENTE")->IsNull();
  const Variant conta = correspondente ? t.FieldByName("SEQ_CONTA_CORRESPONDENTE")->Value()
                                       : t.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->Value();
  if (!VerificaHomologacaoBoleto(t.FieldByName("NUMERO_CONTA")->AsString(), true,
                                 t.FieldByName("ID_ESPECIE_COBRANCA")->Value(), conta))
    return;
  Owned<TF_Titulo_Receber_Novo_Detalhe_Boleto> dialogo(
      make<TF_Titulo_Receber_Novo_Detalhe_Boleto>(&d_));
  F_Titulo_Receber_Novo_Detalhe_Boleto = dialogo.get();
  dialogo->setSequencialTitulo(chave.AsFloat());
  dialogo->DataVencimentoOriginal = t.FieldByName("DATA_VENCIMENTO_ORIGINAL")->AsDateTime();
  // Lets the dialog refresh the tab's list while it is still open. The test after ShowModal
  // refreshes it once more if a new boleto came out.
  dialogo->ReabreBoletosTitulo = [this] { ReabreDataSet(d_.qryTituloReceberBoleto); };
  dialogo->habilitaOpcaoValorDocumento(
      NumeroCampo(d_.Q_ParametrosVenda, "DESCONTO_ABATIMENTO_BOLETO") == 1);
  dialogo->ShowModal();
  if (dialogo->getNovoBoletoGerado()) ReabreDataSet(d_.qryTituloReceberBoleto);
}

// The button starts disabled, and its handler leaves at once until it is enabled.
void TAcoesBoletoTitulo::CriaBotaoSerasa(TWinControl* Painel) {
  btnVisualizaBoletoSerasa = BotaoPlano(&d_, Painel, "btnVisualizaBoletoSerasa", "Visualiza",
                                        [this](TObject* s) { btnVisualizaBoletoSerasaClick(s); });
  btnVisualizaBoletoSerasa->SetEnabled(false);
}

void TAcoesBoletoTitulo::btnVisualizaBoletoSerasaClick(TObject*) {
  if (!btnVisualizaBoletoSerasa->Enabled()) return;
  TQuery& item = *d_.Q_BoletoSerasa;
  // A remittance counts as open only when both marks are missing. Either a closing date or a user
  // is enough to go on, and a user made of blanks counts as missing.
  if (item.FieldByName("DATA_FECHAMENTO")->IsNull() &&
      Trim(item.FieldByName("USUARIO_FECHAMENTO")->AsString()).empty())
    Recusa("Atenção! Não é possivel visualizar o boleto pois a remessa " +
               item.FieldByName("NUMERO_REMESSA")->AsString() +
               " ainda não foi fechada. Por favor, verifique!",
           mtError);
  const Variant id = item.FieldByName("ID_SERASA_PEFIN_ITEM")->Value();
  const TDateTime dataBase = item.FieldByName("DATA_BASE")->AsDateTime();
  try {
    NaTransacao(*DataModule_Library->Database1, [&] {
      ExecutaSQL(kSqlGeraBoletoPefin, {{"p_id_serasa_pefin_item", id}});
      // The block above returns nothing, so the new title's number is read back from the item.
      // This must happen before the link is set to null further down.
      const Variant gerado = BuscaValorCampo(
          "VORTA_FIN.SERASA_PEFIN_ITEM", "SEQUENCIAL_TITULO_GERADO", "ID_SERASA_PEFIN_ITEM", id);
      // List 10 is how the title reaches the generator, which is not given its number directly.
      // Emptying the list first keeps titles from an earlier use out of this print.
      LimpaClausulaIn(10);
      InsereClausulaIn(10, gerado);
      {
        Owned<TF_eDocImpressaoBoleto> gerador = Create<TF_eDocImpressaoBoleto>();
        gerador->ImpressaoBoletoPelaTelaTituloReceber = d_.ImpressaoBoletoPelaTelaTituloReceber;
        gerador->ID_SERASA_PEFIN_ITEM = id.AsFloat();
        gerador->Imprimir = 0;
        gerador->Empresa = d_.Lista()->Q_Titulo_Receber->FieldByName("CODIGO_EMPRESA")->AsFloat();
        gerador->GerarBoleto("M", "N", 0, dataBase, "", true, true, false);
      }
      ExecutaSQL(kSqlExcluiTituloGerado, {{"sequencial_titulo_gerado", gerado}});
      ExecutaSQL(kSqlDesligaTituloGerado, {{"id_serasa_pefin_item", id}});
      // Changes the generator left pending on the item are applied inside the transaction, so they
      // are kept or undone together with the rest.
      if (item.UpdatesPending()) item.ApplyUpdates();
    });
  } catch (...) {
    // The rollback left the item as the grid shows it.
    if (item.UpdatesPending()) item.CancelUpdates();
    throw;
  }
  ReabreDataSet(&item);
}

// Q_RetiradaBanco must already be open for this title, which TituloConvertivel sees to. False does
// not tell which half failed, the missing instruction or a title with no value left, so callers
// that need to know look again.
bool TAcoesBoletoTitulo::PodeConverter() {
  TQuery& t = *d_.Lista()->Q_Titulo_Receber;
  return NumeroCampo(Q_RetiradaBanco, "POSSUI_RETIRADA_BANCO") == 1 &&
         t.FieldByName("VALOR_ATUALIZADO")->AsFloat() > 0;
}

void TAcoesBoletoTitulo::Converte(const char* Origem, const char* Titulo) {
  TQuery& t = *d_.Lista()->Q_Titulo_Receber;
  const Variant chave = t.FieldByName("CHAVE")->Value();
  // The title owes something else once converted: its open value and tabs
  // are read again however the dialog ended.
  ScopeExit atualiza([&] {
    // A field can be set only while the record is being edited. An edit already under way is kept,
    // and the record is left in edit afterwards, since nothing here posts it.
    if (t.State() != dsEdit && t.State() != dsInsert) t.Edit();
    t.FieldByName("VALOR_ABERTO")
        ->SetValue(AbreQuery(kSqlValorAberto, {{"Sequencial_Titulo_Receber", chave}})
                       ->FieldByName("VALOR_ABERTO")
                       ->Value());
    // The detail's show handler makes its satellite forms and runs once;
    // the tabs a conversion changes are read again instead.
    ReabreDataSet(d_.qryTituloReceberBoleto);
    ReabreDataSet(d_.Q_Instrucao);
  });
  // Declared after atualiza, so the dialog is destroyed first and the refresh runs once it is
  // gone, also when ShowModal raises.
  Owned<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar> dialogo(
      make<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>(&d_));
  dialogo->v_origem_processo = Origem;
  // A null title keeps the caption the dialog was made with, which is what the complement does;
  // the replacement passes its own.
  if (Titulo) dialogo->Caption = Titulo;
  dialogo->ShowModal();
}

// Checks what both conversions share: the title has a boleto, its invoice's situation allows it,
// and it does not come from a conversion itself. Convertido is the message for that last refusal.
// Q_RetiradaBanco is opened last, for PodeConverter, and the key is returned for the caller's own
// checks.
Variant TAcoesBoletoTitulo::TituloConvertivel(const char* Convertido) {
  if (d_.qryTituloReceberBoleto->IsEmpty()) Recusa(kSemBoleto, mtInformation);
  const Variant chave = d_.Lista()->Q_Titulo_Receber->FieldByName("CHAVE")->Value();
  d_.VerificaSituacaoNota(chave);
  Reabre(Q_VerficaConversao, chave);
  if (!Q_VerficaConversao->IsEmpty()) Recusa(Convertido, mtError);
  Reabre(Q_RetiradaBanco, chave);
  return chave;
}

void TAcoesBoletoTitulo::btnComplementarClick(TObject*) {
  if (!btnComplementar->Enabled()) return;
  const Variant chave = TituloConvertivel(
      "Não é permitido gerar um Boleto Complementar de um Título que foi originado de um "
      "Boleto Substituto ou Complementar! ");
  // Receipt history is what separates the two conversions: a complement requires it, while a
  // replacement is refused because of it. A given title therefore passes this check in just one of
  // them.
  if (!PossuiHistoricoRecebimento(chave)) Recusa(kMsgSemHistorico, mtInformation);
  if (!PodeConverter())
    Recusa("Operação não permitida! O título não possui a instrução (" +
               d_.Q_ParametrosVenda->FieldByName("codigo_instrucao_cancelamento")->AsString() +
               ") de retirada do banco, ou já está baixado. Por favor verifique!",
           mtInformation);
  Converte("C", nullptr);
}

void TAcoesBoletoTitulo::btnSubstituirBoletoClick(TObject*) {
  if (!btnSubstituirBoleto->Enabled()) return;
  const Variant chave = TituloConvertivel(
      "Não é permitido gerar um Boleto Substituto de um Título que foi originado de um Boleto "
      "Substituto ou Complementar! ");
  TQuery& t = *d_.Lista()->Q_Titulo_Receber;
  if (PossuiHistoricoRecebimento(chave)) Recusa(kMsgHistoricoRecebimento, mtInformation);
  if (PodeConverter()) {
    Converte("S", "Título a Receber Detalhe - Boleto Substituto");
    return;
  }
  const double retirada = NumeroCampo(Q_RetiradaBanco, "POSSUI_RETIRADA_BANCO");
  // PodeConverter has already said no, and this finds the reason. With a result of 1 and an
  // updated value of 0 the title was settled; with a result of 0 the message below names the
  // missing instruction by its configured code.
  if (retirada != 0) {
    if (t.FieldByName("VALOR_ATUALIZADO")->AsFloat() == 0)
      Recusa("Operação não permitida porque o título já foi baixado. Por favor verifique!",
             mtInformation);
    return;
  }
  Recusa("Operação não permitida! O título não possui a instrução (" +
             d_.Q_ParametrosVenda->FieldByName("codigo_instrucao_cancelamento")->AsString() +
             ") de retirada do banco. Por favor verifique!",
         mtInformation);
}

}  // namespace vorta
