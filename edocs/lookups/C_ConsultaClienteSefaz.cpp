/*
 * Checks the clients of a shipment's orders one by one, stores what was learnt per order, and
 * reduces the run to bloqueado, sMsg and qtdeNaoConsultado. The run happens inside ShowModal:
 * FormActivate starts it, so the two entry points only decide whether to show the form.
 * LiberaOperacao works from the shipment number and LiberaPedidos from a list of orders kept in
 * pedidosConsulta_, which also selects the SQL used. Both end in desfechoConsulta, which turns the
 * shared outcome into go on or stop. FormCreate must have run first, since the check uses F_SEFAZ
 * without testing it.
 */
#include "edocs/lookups/C_ConsultaClienteSefaz.h"

#include <algorithm>
#include <stdexcept>

#include "edocs/lookups/U_SEFAZ.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_Login_Confirmacao.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Query.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// A category whose flag is null counts as 1, so it asks for the check; the outer NVL gives 0 for a
// shipment without orders. Flags 0 and null add up to 1 and show the form, flags 0 and 0 do not.
const char* const kSqlPrecisaConsulta = R"sql(
SELECT NVL(SUM(NVL(CP.CONSULTA_SIT_CLIENTE_SEFAZ, 1)), 0) QTDE
  FROM VORTA_VEN.PEDIDO P, VORTA_VEN.CATEGORIA_PEDIDO CP
 WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
   AND P.SEQUENCIAL_ROMANEIO = :ROMANEIO
)sql";

// Newest row first, the ID deciding between rows of the same DATA; the caller reads only the first
// row, so an old block followed by another TIPO no longer counts.
const char* const kSqlSituacaoBloqueio = R"sql(
SELECT TIPO FROM VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE
 WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE
 ORDER BY DATA DESC, ID_HISTORICO_BLOQUEIO DESC
)sql";

const char* const kSqlInsereOcorrencia = R"sql(
INSERT INTO VORTA_FIN.OCORRENCIA_CLIENTE
  (SEQUENCIAL_OCORRENCIA_CLIENTE, CODIGO_CLIENTE, DATA, TIPO_CONSULTA, TIPO_OCORRENCIA, HISTORICO,
   DATA_CRIACAO, USUARIO, NOME_ARQUIVO, ARQUIVO)
VALUES
  (:ID, :CODIGO_CLIENTE, SYSDATE, 'Z', 0, :HISTORICO, SYSDATE, USER, :NOME_ARQUIVO, :ARQUIVO)
)sql";

// TIPO 'B' is the value consultarClientesRomaneio looks for in the newest history row, so this
// insert also makes the client's following orders stop before the registry is asked.
const char* const kSqlInsereBloqueio = R"sql(
INSERT INTO VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE
  (ID_HISTORICO_BLOQUEIO, DATA, MOTIVO, TIPO, CODIGO_CLIENTE, USUARIO, TIPO_MOTIVO)
VALUES
  (:ID, SYSDATE, 'NEGATIVADO - INATIVO NA SEFAZ', 'B', :CODIGO_CLIENTE, USER, 7)
)sql";

// The employee row is found by the database user. A null permission reads as 0, and a user without
// a row gives an empty result, which validarPedidosSemConsulta refuses too.
const char* const kSqlLiberaSemSintegra = R"sql(
SELECT NVL(LIBERA_PEDIDO_SEM_SINTEGRA, 0) LIBERA FROM VORTA_RH.FUNCIONARIO
 WHERE USERNAME = TRIM(USER)
)sql";

// Column widths are 8, 31, 17 and 12. The row texts are padded to them: the client column is 8 for
// the code, a hyphen and 22 for the name. The outcome texts of the derived classes must fill the
// last two columns likewise.
constexpr const char* kSeparador =
    "+--------+-------------------------------+-----------------+------------+";

}  // namespace

TConsultaClienteSefaz::TConsultaClienteSefaz(TComponent* owner) : TF_Single_Form5(owner) {
  Caption = "Consulta Cliente Sefaz";
  lblConsultandoRomaneio = make<TLabel>(this, "lblConsultandoRomaneio", this);
  lblConsultandoRomaneio->Caption = "Consultando Romaneio...";
  barraProgressoConsulta = make<TLabel>(this, "barraProgressoConsulta", this);
  redtResultado = make<TRichEdit>(this, "redtResultado", this);
  redtResultado->ReadOnly = true;
  LoginSupervisor = [this] {
    auto login = make<TF_Login_Confirmacao>(this, "F_Login_Liberacao");
    ScopeExit libera([login] { login->Free(); });
    login->ShowModal();
    // The comparison is evaluated before libera frees the form, so conectou can still be read
    // here.
    return login->conectou == 1;
  };
}

void TConsultaClienteSefaz::FormCreate(TObject* Sender) {
  TF_Single_Form5::FormCreate(Sender);
  F_SEFAZ = make<TF_SEFAZ>(this, "F_SEFAZ");
}

void TConsultaClienteSefaz::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  redtResultado->Lines.Clear();
  progressoPosicao = 0;
  barraProgressoConsulta->Caption = "";
  lblConsultandoRomaneio->Caption = "";
}

// Showing the form is what runs the check. Each run resets its outcome first, so another
// activation does not add to earlier counts.
void TConsultaClienteSefaz::FormActivate(TObject* Sender) {
  TF_Single_Form5::FormActivate(Sender);
  executaConsultaSefaz();
}

void TConsultaClienteSefaz::gerenciaConsultaClienteSefaz(double romaneio) {
  romaneioConsulta = romaneio;
  auto q = AbreQuery(kSqlPrecisaConsulta, {{"ROMANEIO", Variant(romaneio)}});
  if (q->FieldByName("QTDE")->AsFloat() > 0) {
    ShowModal();
    return;
  }
  // The form was not shown, so no run has reset these; without this a reused form would report the
  // outcome of an earlier shipment.
  bloqueado = false;
  qtdeNaoConsultado = 0;
}

void TConsultaClienteSefaz::executaConsultaSefaz() { consultarClientesRomaneio(); }

void TConsultaClienteSefaz::Linha(const std::string& texto, TColor cor) {
  // The attributes are set before the text is added so that they apply to the new line.
  redtResultado->SelAttributes.Color = cor;
  redtResultado->SelAttributes.Bold = false;
  redtResultado->AddLine(texto);
  // Lets the window repaint between orders, as the loop and its registry calls run inside the
  // form's own event.
  Application().ProcessMessages();
}

// All queries are opened before the first order is handled, so that the progress maximum is known.
// Each order then meets three filters in turn: a block already on file, a client that is not a 'J'
// person, and last the registry itself.
void TConsultaClienteSefaz::consultarClientesRomaneio() {
  bloqueado = false;
  qtdeNaoConsultado = 0;
  sMsg.clear();
  std::vector<Owned<TQuery>> consultas;
  if (pedidosConsulta_.empty()) {
    consultas.push_back(AbreQuery(SqlPedidos(), {{"ROMANEIO", Variant(romaneioConsulta)}}));
  } else {
    // One query per order, in the sorted order of pedidosConsulta_; one that returns no row simply
    // adds nothing to the total.
    for (double pedido : pedidosConsulta_)
      consultas.push_back(AbreQuery(
          SqlPedido(), {{"PEDIDO", Variant(pedido)}, {"ROMANEIO", Variant(romaneioConsulta)}}));
  }
  progressoMaximo = 0;
  for (const auto& q : consultas) progressoMaximo += q->RecordCount();
  // With nothing to check the outcome stays unblocked with zero unqueried, so desfechoConsulta
  // lets the operation go on.
  if (progressoMaximo == 0) {
    redtResultado->Lines.Clear();
    Linha("NÃO EXISTEM PEDIDOS PARA CONSULTAR", clBlack);
    return;
  }
  progressoPosicao = 0;
  lblConsultandoRomaneio->Caption = "Consultando o Romaneio... " + FloatToStr(romaneioConsulta);
  Linha(kSeparador, clBlack);
  Linha("| PEDIDO | CLIENTE                       | SITUAÇÃO SEFAZ  |  BLOQUEADO |", clBlack);
  Linha(kSeparador, clBlack);
  TDatabase& banco = *DataModule_Library->Database1;
  // Collects client codes separated by "\r" for the refusal message: clients 120 and 45 give
  // "120\r45". A client with two blocked orders is listed twice.
  auto bloqueia = [this](const std::string& codigo) {
    bloqueado = true;
    sMsg += (sMsg.empty() ? "" : "\r") + codigo;
  };
  for (auto& consulta : consultas) {
    TQuery* pedidos = consulta.get();
    for (pedidos->First(); !pedidos->Eof(); pedidos->Next()) {
      ++progressoPosicao;
      barraProgressoConsulta->Caption =
          std::to_string(progressoPosicao) + "/" + std::to_string(progressoMaximo);
      const double pedido = pedidos->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
      const double cliente = pedidos->FieldByName("CODIGO_CLIENTE")->AsFloat();
      const std::string cnpj = pedidos->FieldByName("CGC")->AsString();
      const std::string codigo = FloatToStr(cliente);
      const std::string inicio =
          "|" + AlinhaDireita(FloatToStr(pedido), 8) + "|" + AlinhaDireita(codigo, 8) + "-" +
          AlinhaEsquerdaCorta(pedidos->FieldByName("NOME_FANTAZIA")->AsString(), 22) + "|";
      // Read again for every order, not once per run: a block written for an earlier order is then
      // found by the same client's next order, which skips the registry. No history counts as "N".
      auto bloqueio = AbreQuery(kSqlSituacaoBloqueio, {{"CODIGO_CLIENTE", Variant(cliente)}});
      const std::string situacao = bloqueio->IsEmpty() ? "N" : bloqueio->Fields(0)->AsString();
      if (situacao == "B") {
        Linha(inicio + " NAO CONSULTADO  |     SIM    |", clRed);
        bloqueia(codigo);
        continue;
      }
      // Only 'J' clients are asked about; the others have their order marked 'H' straight away,
      // with no occurrence written.
      if (pedidos->FieldByName("TIPO_PESSOA")->AsString() != "J") {
        NaTransacao(banco, [&] { atualizarSituacaoPedido(pedido, "H"); });
        Linha(inicio + DesfechoPessoaFisica(), clGreen);
        continue;
      }
      // The registry is asked before anything of this order is written.
      int resultado;
      try {
        resultado = F_SEFAZ->ConsultaCNPJ(pedidos->FieldByName("CODIGO_EMPRESA")->AsFloat(), cnpj,
                                          pedidos->FieldByName("UF")->AsString());
      } catch (const std::exception&) {
        Linha("***ERRO NA CONSULTA A SEFAZ***", clRed);
        continue;
      }
      // Without a return code the registry was never reached (no manager
      // parameters, no connection, a refused login, a failing service): the
      // client was not consulted, and is not let through as exempt.
      if (resultado == -1 && F_SEFAZ->XMLCadastro.SituacaoRetorno.empty()) resultado = 9;
      const std::string resposta = F_SEFAZ->XMLCadastro.XML;
      // Each outcome writes its rows in one transaction, so occurrence, block and order status are
      // stored together or not at all, and the result line appears only after the transaction has
      // ended.
      switch (resultado) {
        case 0:
          NaTransacao(banco, [&] {
            gravarOcorrenciaCliente(cliente, cnpj, resposta, "Consulta Automática Sefaz");
            atualizarSituacaoPedido(pedido, "H");
          });
          Linha(inicio + " HABILITADO      |     NÃO    |", clGreen);
          break;
        // Not enabled: the only outcome that writes a block and sets bloqueado, which makes
        // desfechoConsulta refuse the whole shipment.
        case 1:
          NaTransacao(banco, [&] {
            gravarOcorrenciaCliente(cliente, cnpj, resposta, "Consulta Automática Sefaz");
            gravarBloqueioCliente(cliente);
            atualizarSituacaoPedido(pedido, "B");
          });
          Linha(inicio + " BLOQUEADO       |     SIM    |", clRed);
          bloqueia(codigo);
          break;
        // Only a -1 that came with a return code arrives here. One with an empty SituacaoRetorno
        // was turned into 9 above and takes the default branch.
        case -1:
          NaTransacao(banco, [&] {
            gravarOcorrenciaCliente(cliente, cnpj, resposta, "Consulta Automática Sefaz");
            atualizarSituacaoPedido(pedido, "H");
          });
          Linha(inicio + " ISENTO          |     NÃO    |", clGreen);
          break;
        // A state without the service cannot be asked, so the order is marked 'H' and does not
        // count towards qtdeNaoConsultado.
        case 2:
          NaTransacao(banco, [&] {
            gravarOcorrenciaCliente(cliente, cnpj, resposta, "Consulta Automática Sefaz");
            atualizarSituacaoPedido(pedido, "H");
          });
          Linha(inicio + "UF sem Webservice|     NÃO    |", clGreen);
          break;
        // The failed attempt is still recorded, and the order gets 'N' instead of 'H'. The counter
        // is what later makes desfechoConsulta ask for a supervisor's release.
        default:
          NaTransacao(banco, [&] {
            gravarOcorrenciaCliente(
                cliente, cnpj, resposta,
                "Não foi possível efetuar a consulta na Sefaz no momento da Expedição por problemas com conexão na Internet.");
            atualizarSituacaoPedido(pedido, "N");
          });
          Linha(inicio + DesfechoNaoConsultado(resultado), clBlack);
          ++qtdeNaoConsultado;
      }
    }
  }
  Linha(kSeparador, clBlack);
}

// Without an answer both Variants stay unset and the occurrence is stored with no file. With one,
// the name is the CNPJ's 14 digits, 8 digits for the day and ".xml"; two queries on one day share
// that name, and the sequence ID tells the rows apart.
void GravaOcorrenciaConsultaSefaz(double Cliente, const std::string& Cnpj,
                                  const std::string& Resposta, const std::string& Historico) {
  Variant nome, arquivo;
  if (!Resposta.empty()) {
    // The CNPJ's punctuation has no place in a file's name: its "/" would
    // name a folder.
    nome = Variant(SomenteNumeros(Cnpj) + FormatDateTime("ddmmyyyy", Now()) + ".xml");
    arquivo = Variant(Resposta);
  }
  ExecutaSQL(kSqlInsereOcorrencia,
             {{"ID", Variant(ProximoSequencial("VORTA_FIN.SQ_OCORRENCIA_CLIENTE"))},
              {"CODIGO_CLIENTE", Variant(Cliente)},
              {"HISTORICO", Variant(Historico)},
              {"NOME_ARQUIVO", nome},
              {"ARQUIVO", arquivo}});
}

void GravaBloqueioConsultaSefaz(double Cliente) {
  ExecutaSQL(kSqlInsereBloqueio,
             {{"ID", Variant(ProximoSequencial("VORTA_FIN.SQ_HISTORICO_BLOQUEIO_CLIENTE"))},
              {"CODIGO_CLIENTE", Variant(Cliente)}});
}

void TConsultaClienteSefaz::gravarOcorrenciaCliente(double cliente, const std::string& cnpj,
                                                    const std::string& resposta,
                                                    const std::string& historico) {
  GravaOcorrenciaConsultaSefaz(cliente, cnpj, resposta, historico);
}

void TConsultaClienteSefaz::gravarBloqueioCliente(double cliente) {
  GravaBloqueioConsultaSefaz(cliente);
}

// The statement comes from the derived class, so each SqlSituacaoPedido must use exactly the
// parameters SITUACAO and SEQUENCIAL_PEDIDO.
void TConsultaClienteSefaz::atualizarSituacaoPedido(double pedido, const std::string& situacao) {
  ExecutaSQL(SqlSituacaoPedido(),
             {{"SITUACAO", Variant(situacao)}, {"SEQUENCIAL_PEDIDO", Variant(pedido)}});
}

// Two gates in a row: the logged-in user must hold the release permission, and then
// LoginSupervisor must succeed.
bool TConsultaClienteSefaz::validarPedidosSemConsulta() {
  auto q = AbreQuery(kSqlLiberaSemSintegra);
  if (q->IsEmpty() || q->FieldByName("LIBERA")->AsFloat() != 1)
    Recusa("Usuário sem permissão para Liberar Romaneio", mtWarning);
  // EAbort passes through as it is. Any other failure of the login becomes an Abort, so a broken
  // login stops the operation rather than releasing it. The EAbort handler has to come first, or
  // the general one would take it.
  try {
    return LoginSupervisor();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    Abort();
  }
  return false;
}

bool TConsultaClienteSefaz::LiberaOperacao(double romaneio) {
  // An empty list makes the run read the orders through SqlPedidos, by shipment.
  pedidosConsulta_.clear();
  gerenciaConsultaClienteSefaz(romaneio);
  return desfechoConsulta(romaneio);
}

bool TConsultaClienteSefaz::LiberaPedidos(double romaneio, const std::vector<double>& pedidos) {
  // SqlPedido is optional for derived classes; one that leaves it null can serve LiberaOperacao
  // only.
  if (!SqlPedido()) throw std::logic_error("this registry check has no form for single orders");
  romaneioConsulta = romaneio;
  // The orders are checked in the order the shipment's own query lists
  // them, whatever order the caller holds them in.
  pedidosConsulta_ = pedidos;
  std::sort(pedidosConsulta_.begin(), pedidosConsulta_.end());
  // Reset here as well, because the form may not be shown below.
  bloqueado = false;
  qtdeNaoConsultado = 0;
  // Orders of categories without the check leave nothing to ask.
  bool precisa = false;
  // Once one order yields a row, the || skips the query for those that follow.
  for (double pedido : pedidos)
    precisa = precisa || !AbreQuery(SqlPedido(),
                                    {{"PEDIDO", Variant(pedido)}, {"ROMANEIO", Variant(romaneio)}})
                              ->IsEmpty();
  if (precisa) ShowModal();
  // Emptied so that a later call of gerenciaConsultaClienteSefaz goes by shipment again.
  pedidosConsulta_.clear();
  return desfechoConsulta(romaneio);
}

// A block outranks unqueried clients: with one client blocked and two not queried, only the
// refusal appears and no release is offered.
bool TConsultaClienteSefaz::desfechoConsulta(double romaneio) {
  if (bloqueado) {
    MessageDlg("OPERAÇÃO NÃO PERMITIDA! O Romaneio (" + FloatToStr(romaneio) +
                   ") possui Cliente(s) Bloqueado(s). \r" + sMsg,
               mtError, {mbOK}, 0);
    return false;
  }
  // The supervisor's login is asked for only after a Yes.
  if (qtdeNaoConsultado > 0)
    return MessageDlg(PerguntaLiberacao(), mtConfirmation, {mbYes, mbNo}, 0) == mrYes &&
           validarPedidosSemConsulta();
  return true;
}

}  // namespace vorta
