// The CT-e verbs and the print verb of CT-e and MDF-e.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "edocs/standin/ManagerEdocStandIn/Comum.h"

namespace vorta::edoc {

// Answers the CT-e requests, one block per verb, and records the print jobs of both CT-e and
// MDF-e. Sending splits the TX2 text into documents and hands them to RecebeLote. The verbs that
// name a key find the document in the shared map and change it in place, so what one request does
// is seen by the next. Refusals also go out with HTTP status 200: the client tells them by the
// body.
Resposta ManagerEdocStandIn::Estado::Cte(const std::string& verboBruto, Requisicao& r) {
  const std::string verbo = Minusculas(verboBruto);
  const std::string naoEncontrado = "EspdManCTeHandleNotFoundException";

  if (verbo == "envia") {
    if (r.Metodo != "POST" || !Tem(r.Campos, "arquivo"))
      return {200, Erro("EspdManException", "Campo arquivo não informado.")};
    std::string lote;
    bool formato = false;
    std::vector<Documento> novos;
    std::optional<Documento> atual;
    for (const std::string& bruta : Linhas(Valor(r.Campos, "arquivo"))) {
      std::string linha = Apara(bruta);
      if (linha.empty()) continue;
      size_t igual = linha.find('=');
      std::string nome = linha.substr(0, igual);
      std::string valor = igual == std::string::npos ? "" : linha.substr(igual + 1);
      // The header ends at the first incluirCTe: from there on each non-empty line, this one too,
      // goes into the document's Tx2, and idLote and formato are no longer looked for. A document
      // moves to novos when the next one starts, the last one after the loop.
      if (linha == "incluirCTe") {
        if (atual) novos.push_back(*atual);
        atual = Documento();
        atual->Tipo = "cte";
      }
      if (atual) {
        // The key arrives with a three-character prefix, so a value of 47 characters leaves the 44
        // digits; one of three characters or fewer leaves an empty key. These names are compared
        // with their case, unlike formato.
        atual->Tx2 += linha + "\r\n";
        if (nome == "id_3")
          atual->Chave = valor.size() > 3 ? valor.substr(3) : "";
        else if (nome == "nCT_12")
          atual->Numero = valor;
        else if (nome == "serie_11")
          atual->Serie = valor;
        else if (nome == "tpEmis_15")
          atual->FormaEmissao = valor;
        else if (nome == "emaildestinatario")
          atual->Emails = valor;
      } else if (nome == "idLote") {
        lote = valor;
      } else if (Minusculas(nome) == "formato") {
        formato = Minusculas(valor) == "tx2";
      }
    }
    if (atual) novos.push_back(*atual);
    if (!formato || novos.empty())
      return {200, Erro("EspdManTx2Exception", "Texto TX2 sem formato ou sem documento.")};
    return RecebeLote(novos, lote);
  }

  if (verbo == "consulta") {
    std::string filtro = Valor(r.Consulta, "Filtro");
    const std::vector<std::string> campos = CamposDaConsulta(Valor(r.Consulta, "Campos"));
    const auto [por, valor] = FiltroDe(filtro);
    std::string resposta;
    // Walks ordem and not the map, which sorts by key, so the lines come out in arrival order. A
    // filter other than lote or chave matches nothing and gives an empty body, not an error.
    for (const std::string& chave : ordem) {
      auto it = documentos.find(chave);
      if (it == documentos.end() || it->second.Tipo != "cte") continue;
      const Documento& doc = it->second;
      // A document with no batch never matches, so an empty lote= does not bring up all of those.
      if ((por == "lote" && !doc.Lote.empty() && doc.Lote == valor) ||
          (por == "chave" && doc.Chave == valor)) {
        if (!resposta.empty()) resposta += "\r\n";
        resposta += LinhaConsulta(doc, campos);
      }
    }
    return {200, resposta};
  }

  if (verbo == "resolve" || verbo == "descarta") {
    std::string chave = Valor(r.Campos, "chaveNota");
    auto it = documentos.find(chave);
    if (it == documentos.end() || it->second.Tipo != "cte")
      return {200, Erro(naoEncontrado, "CT-e não foi encontrado: " + chave)};
    if (verbo == "descarta") {
      documentos.erase(it);
      // The key has to leave both containers; chave is a copy of the form's value, so it outlives
      // the erased document.
      ordem.erase(std::remove(ordem.begin(), ordem.end(), chave), ordem.end());
      return {200, "OK" + d() + "CT-e descartado"};
    }
    Documento& doc = it->second;
    // Only a document still waiting goes through Processa; one already settled is answered as it
    // stands, so repeating resolve does not alter it.
    if (doc.Situacao == "RECEBIDA" || doc.Situacao == "REGISTRADA" || doc.Situacao == "ENVIADA")
      Processa(doc);
    return {200, LinhaConsulta(doc, {"nprotenvio", "chave", "cstat", "xmotivo", "situacao",
                                     "envemail", "emailtomador", "dtcancelamento", "dtautorizacao",
                                     "nct", "serie", "nprotcanc"})};
  }

  // The cancellation event: "protocol|code|message".
  if (verbo == "cancela") {
    std::string chave = Valor(r.Campos, "ChaveNota");
    auto it = documentos.find(chave);
    if (it == documentos.end() || it->second.Tipo != "cte")
      return {200, Erro(naoEncontrado, "CT-e não foi encontrado: " + chave)};
    Documento& doc = it->second;
    // The protocol comes first in the reply, so a refusal starts with the delimiter: with the
    // default one, |220| and the sentence.
    if (doc.Situacao != "AUTORIZADA")
      return {200, d() + "220" + d() + "Rejeição: CT-e não autorizado não pode ser cancelado"};
    if (auto rec = recusasCancelamento.find(chave); rec != recusasCancelamento.end()) {
      // Copied out before the erase, which would leave a reference dangling. The refusal serves
      // once: the next cancellation of the key goes through.
      auto [cstat, motivo] = rec->second;
      recusasCancelamento.erase(rec);
      return {200, d() + cstat + d() + motivo};
    }
    doc.Situacao = "CANCELADA";
    doc.CStat = "135";
    doc.Motivo = "Evento registrado e vinculado ao CT-e";
    doc.ProtocoloCancelamento = NovoProtocolo();
    doc.DataCancelamento = Agora();
    doc.JustificativaCancelamento = Valor(r.Campos, "Justificativa");
    return {200, doc.ProtocoloCancelamento + d() + "135" + d() + "Cancelamento do CT-e homologado"};
  }

  if (verbo == "email") {
    std::string chave = Valor(r.Campos, "ChaveNota");
    auto it = documentos.find(chave);
    if (it == documentos.end() || it->second.Tipo != "cte")
      return {200, Erro(naoEncontrado, "CT-e não foi encontrado: " + chave)};
    it->second.EmailEnviado = "S";
    it->second.Emails = Valor(r.Campos, "EmailDestinatario");
    return {200, "Email enviado com sucesso"};
  }

  if (verbo == "xml") {
    std::string chave = Valor(r.Consulta, "ChaveNota");
    auto it = documentos.find(chave);
    if (it == documentos.end() || it->second.Tipo != "cte" ||
        (it->second.Situacao != "AUTORIZADA" && it->second.Situacao != "CANCELADA" &&
         it->second.Situacao != "DENEGADA"))
      return {200, Erro(naoEncontrado, "XML do CT-e não encontrado: " + chave)};
    return {200, XmlAutorizado(it->second)};
  }

  if (verbo == "imprime") {
    std::string chave = Valor(r.Consulta, "ChaveNota");
    auto it = documentos.find(chave);
    if (it == documentos.end() || it->second.Tipo != "cte")
      return {200, Erro(naoEncontrado, "CT-e não foi encontrado: " + chave)};
    return Imprime("cte", chave, r);
  }

  if (verbo == "status") {
    if (!vencido.empty())
      return {200, "Falha na consulta do status: CERTIFICADO VENCIDO EM " + vencido};
    // Documentos counts the whole map, whatever the kind, not the CT-e alone.
    return {200, "[Status]\r\nAMBIENTE=" + opcoes.Ambiente + "\r\nMODOATUAL=" + modos["cte"] +
                     "\r\nSCAN=107 Serviço SVC em Operação\r\nNORMAL=107 Serviço em Operação" +
                     "\r\n[Estatística]\r\nDocumentos=" + std::to_string(documentos.size())};
  }

  if (verbo == "modo") {
    if (Tem(r.Consulta, "GETVENCIMENTOCERTIFICADO")) return {200, vencimento};
    if (Tem(r.Consulta, "getconfig") || Tem(r.Consulta, "GetConfig"))
      return {200, std::string("NumeroAutomatico=") + (numeracaoAutomatica["cte"] ? "1" : "0") +
                       "\r\nMODOOPERACAO=" + Maiusculas(modos["cte"]) +
                       "\r\nAMBIENTE=" + (opcoes.Ambiente == "Produção" ? "1" : "2")};
    if (Tem(r.Consulta, "Modo")) {
      std::string novo = Valor(r.Consulta, "Modo");
      // The check ignores case but the mode is kept as typed: svcrs is accepted, comes back as
      // svcrs from a bare modo and as SVCRS from getconfig.
      std::string m = Maiusculas(novo);
      if (m != "NORMAL" && m != "FSDA" && m != "SVCRS" && m != "SVCSP")
        return {200, Erro("EspdManException", "Modo inválido: " + novo)};
      modos["cte"] = novo;
      return {200, "OK" + d() + "Modo de emissão alterado para " + novo};
    }
    return {200, modos["cte"]};
  }

  return {200, Erro("EspdManException", "Verbo não suportado: cte/" + verboBruto)};
}

Resposta ManagerEdocStandIn::Estado::Imprime(const std::string& tipo, const std::string& chave,
                                             const Requisicao& r) {
  // The key is not looked up here, so the caller must have found the document first. Both ways
  // leave an entry in impressoes; asking for the address enters no printer and the mode pdf.
  if (Valor(r.Consulta, "Url") == "1") {
    impressoes.push_back({tipo, chave, "", "pdf"});
    return {200, Endereco() + "/ManagerAPIWeb/arquivos/" + chave + ".pdf"};
  }
  impressoes.push_back(
      {tipo, chave, Valor(r.Consulta, "Impressora"), Valor(r.Consulta, "ModoImpressao")});
  // Nothing comes out when the options have no Impressora, yet the job is recorded and the reply
  // is the same.
  NaImpressora(tipo == "mdfe" ? "DAMDFE" : "DACTE", chave);
  return {200, "OK" + d() + "Documento enviado para a impressora"};
}

// ---- MDF-e -------------------------------------------------------------------------
// The MDF-e text: "Formato=tx2", then each MDF-e from "incluirenviMDFe" to
// the next one or the end. The send answers one line per MDF-e, "batch|key|
// code|motive"; a contingency registration's line starts with the key. The
// events (cancellation, closing, driver inclusion) answer "protocol|code|
// message".

}  // namespace vorta::edoc
