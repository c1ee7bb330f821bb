// Resolving notes left in processing: consulting the manager and applying
// the authority's final answer.
#include "edocs/console/U_eDoc.h"
#include "edocs/nfe/NFeTransmissao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

void TNFeTransmissao::Resolver() {
  c_.limparLog();
  TFormaEmissao forma;
  c_.formaEmissaoAtual(forma);
  if (forma.codigo != 1 && forma.codigo != 3) {
    MessageDlg("Atenção! Somente é possível utilizar o Resolve no modo Normal!", mtWarning, {mbOK});
    return;
  }
  resolverSelecao(*c_.selecionarNFe());
}

void TNFeTransmissao::resolverSelecao(TQuery& selecao,
                                      const std::function<void(double)>& aoPassar) {
  if (!verificaSelecaoEnvio('R')) return;
  if (!selecao.IsEmpty()) c_.statusFacade();
  executa(selecao, false, [&] {
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
      const double id = selecao.FieldByName("ID_NOTA_FISCAL")->AsFloat();
      const std::string chave = Trim(selecao.FieldByName("CHAVE_ACESSO")->AsString());
      if (!chave.empty()) {
        TRetornoManager retorno;
        resolverNFe(id, chave, retorno);
      } else {
        c_.exibirLog("Resolvendo NFe...");
        setarNFeDigitacao(id);
        c_.exibirLog("NFe Resolvida!!");
      }
      c_.exibirLog("");
      if (aoPassar) aoPassar(id);
    }
    c_.remarcarSelecao(&selecao);
    SupplierPay.enviarFaturamentoSupplierPay();
    SupplierPay.solicitarBoletosSupplierPay();
    capturarTransacoesCartao();
    for (selecao.First(); !selecao.Eof(); selecao.Next())
      SupplierPay.cancelarFaturamentoSupplierPay(selecao.FieldByName("ID_NOTA_FISCAL")->AsFloat());
  });
}

void TNFeTransmissao::resolverNFe(double id, const std::string& chave, TRetornoManager& retorno) {
  try {
    c_.exibirLog("Consultando NFe ...");
    consultarNFe(chave, retorno, id);
    const std::string s = AnsiUpperCase(retorno.situacao);
    if (s == "P" || s.empty() || s == "REGISTRADA" || s == "ENVIADA" || s == "RECEBIDA") {
      c_.exibirLog("Setando parâmetros ...");
      c_.exibirLog("Resolvendo NFe...");
      std::string resposta;
      try {
        resposta = c_.Manager.Post("/ManagerAPIWeb/nfe/resolve", {{"chaveNota", chave}});
        c_.Manager.validaException(resposta);
      } catch (const EAbort&) {
        throw;
      } catch (const std::exception& e) {
        const std::string mensagem = e.what();
        // A note the manager never had, or a certificate that expired, is
        // kept there as it is; any other failure leaves nothing behind.
        if (mensagem.find("EspdManNFeHandleNotFoundException") == std::string::npos &&
            AnsiUpperCase(mensagem).find("CERTIFICADO VENCIDO") == std::string::npos) {
          descartarNFe(chave);
          c_.setarFormaEmissao(id, 1);
        }
        setarNFeDigitacao(id);
        throw;
      }
      TFormaEmissao forma;
      c_.formaEmissaoAtual(forma);
      interpretarRetornoEnvio(id, chave, retorno, true, forma.descricao, resposta);
    }
    c_.exibirLog("Processando retorno...");
    aplicarRetornoNFe(retorno, true);
    registrarRetornoLog(retorno, "NFe");
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    c_.exibirLog(e.what(), clRed);
  }
}

}  // namespace vorta
