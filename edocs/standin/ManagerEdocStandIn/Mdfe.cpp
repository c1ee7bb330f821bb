// The MDF-e verbs.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "edocs/standin/ManagerEdocStandIn/Comum.h"

namespace vorta::edoc {

// Answers the MDF-e requests, one block per verb, and builds the XML of an authorised and of a
// cancelled MDF-e from the kept document. Sending splits the TX2 text, checks every key and only
// then stores, with Processa run on each document that is new or still open to a resend. The verbs
// that name a key use a lookup that sees MDF-e only. Cancelling, closing and adding a driver all
// require the document to be AUTORIZADA, so one that was cancelled or closed takes no further
// event.
std::string ManagerEdocStandIn::Estado::XmlAutorizadoMDFe(const Documento& doc) const {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><mdfeProc versao=\"3.00\" "
         "xmlns=\"http://www.portalfiscal.inf.br/mdfe\"><MDFe><infMDFe Id=\"MDFe" +
         doc.Chave + "\"><ide><serie>" + doc.Serie + "</serie><nMDF>" + doc.Numero +
         "</nMDF><tpEmis>" + doc.FormaEmissao +
         "</tpEmis></ide></infMDFe></MDFe><protMDFe><infProt><chMDFe>" + doc.Chave +
         "</chMDFe><nProt>" + doc.Protocolo + "</nProt><cStat>100</cStat></infProt></protMDFe>" +
         "</mdfeProc>";
}

std::string ManagerEdocStandIn::Estado::XmlCancelamentoMDFe(const Documento& doc) const {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><procCancMDFe versao=\"3.00\" "
         "xmlns=\"http://www.portalfiscal.inf.br/mdfe\"><retEventoMDFe><infEvento><chMDFe>" +
         doc.Chave + "</chMDFe><tpEvento>110111</tpEvento><nProt>" + doc.ProtocoloCancelamento +
         "</nProt><dhRegEvento>" + doc.DataCancelamento +
         "</dhRegEvento></infEvento></retEventoMDFe></procCancMDFe>";
}

Resposta ManagerEdocStandIn::Estado::Mdfe(const std::string& verboBruto, Requisicao& r) {
  const std::string verbo = Minusculas(verboBruto);
  const std::string naoEncontrado = "EspdManMDFeHandleNotFoundException";
  // The pointer goes into the map itself, so writing through it changes the kept document; it
  // holds until that entry is erased. A key held by another kind of document counts as not found.
  auto busca = [&](const std::string& chave) -> Documento* {
    auto it = documentos.find(chave);
    return it == documentos.end() || it->second.Tipo != "mdfe" ? nullptr : &it->second;
  };

  if (verbo == "envia") {
    if (r.Metodo != "POST" || !Tem(r.Campos, "arquivo"))
      return {200, Erro("EspdManException", "Campo arquivo não informado.")};
    bool formato = false;
    std::vector<Documento> novos;
    std::optional<Documento> atual;
    for (const std::string& bruta : Linhas(Valor(r.Campos, "arquivo"))) {
      std::string linha = Apara(bruta);
      if (linha.empty()) continue;
      size_t igual = linha.find('=');
      // Field names are compared in capitals, but the line that opens a document must be written
      // exactly incluirenviMDFe.
      std::string nome = Maiusculas(linha.substr(0, igual));
      std::string valor = igual == std::string::npos ? "" : linha.substr(igual + 1);
      if (linha == "incluirenviMDFe") {
        if (atual) novos.push_back(*atual);
        atual = Documento();
        atual->Tipo = "mdfe";
      }
      if (atual) {
        // The batch number is read inside each document here, not from the header as in the CT-e
        // text. The key has a four-character prefix: 48 characters leave the 44 digits, four or
        // fewer leave an empty key, which the check below refuses.
        atual->Tx2 += linha + "\r\n";
        if (nome == "IDLOTE")
          atual->Lote = valor;
        else if (nome == "ID_3")
          atual->Chave = valor.size() > 4 ? valor.substr(4) : "";
        else if (nome == "NMDF_10")
          atual->Numero = valor;
        else if (nome == "SERIE_9")
          atual->Serie = valor;
        else if (nome == "TPEMIS_15")
          atual->FormaEmissao = valor;
      } else if (nome == "FORMATO") {
        formato = Minusculas(valor) == "tx2";
      }
    }
    if (atual) novos.push_back(*atual);
    if (!formato || novos.empty())
      return {200, Erro("EspdManTx2Exception", "Texto TX2 sem formato ou sem documento.")};
    // All keys are checked before the first document is stored, so one bad key refuses the batch
    // and leaves the kept documents unchanged.
    for (Documento& doc : novos)
      if (!ChaveAcessoValida(doc.Chave))
        return {200, Erro("EspdManTx2Exception", "Chave de acesso inválida: " + doc.Chave)};
    std::string resposta;
    for (Documento& doc : novos) {
      Documento* existente = busca(doc.Chave);
      // Sent again, a document is processed anew only while RECEBIDA or REJEITADA, and then
      // replaces the kept one whole. In other situations the kept one stays, so a resend cannot
      // undo an authorisation or a closing.
      if (!existente || existente->Situacao == "REJEITADA" || existente->Situacao == "RECEBIDA") {
        Processa(doc);
        // A key entered twice would give two lines for one document in a consult.
        if (!existente) ordem.push_back(doc.Chave);
        documentos[doc.Chave] = doc;
      }
      // The answer comes from the kept document: for a resend that changed nothing it carries the
      // batch number of the earlier sending, not the new one.
      const Documento& atualizado = documentos[doc.Chave];
      if (!resposta.empty()) resposta += "\r\n";
      // Code 999 leaves the batch out. In batch 7 with the default delimiter, code 100 gives
      // 7|key|100|motive and code 999 gives key|999|motive.
      if (atualizado.CStat != "999") resposta += atualizado.Lote + d();
      resposta += atualizado.Chave + d() + atualizado.CStat + d() + atualizado.Motivo;
    }
    return {200, resposta};
  }

  if (verbo == "consulta") {
    const std::vector<std::string> campos = CamposDaConsulta(Valor(r.Consulta, "Campos"));
    std::string filtro = Valor(r.Consulta, "Filtro");
    const auto [por, valor] = FiltroDe(filtro);
    // Applies only when xml is the sole field asked for, by key; a consult with more fields, or by
    // lote, goes on to the normal lines.
    if (por == "chave" && campos.size() == 1 && Minusculas(campos[0]) == "xml" &&
        xmlsIndisponiveis.count(valor))
      return {200, Erro("EspdManException", "XML do MDF-e indisponível: " + valor)};
    std::string resposta;
    for (const std::string& chave : ordem) {
      Documento* doc = busca(chave);
      if (!doc) continue;
      if ((por == "lote" && doc->Lote == valor) || (por == "chave" && doc->Chave == valor)) {
        if (!resposta.empty()) resposta += "\r\n";
        resposta += LinhaConsulta(*doc, campos);
      }
    }
    return {200, resposta};
  }

  if (verbo == "resolve" || verbo == "descarta") {
    std::string chave = Valor(r.Campos, "chaveNota");
    Documento* doc = busca(chave);
    if (!doc) return {200, Erro(naoEncontrado, "MDF-e não foi encontrado: " + chave)};
    if (verbo == "descarta") {
      documentos.erase(chave);
      ordem.erase(std::remove(ordem.begin(), ordem.end(), chave), ordem.end());
      return {200, "OK" + d() + "MDF-e descartado"};
    }
    if (doc->Situacao == "RECEBIDA" || doc->Situacao == "ENVIADA") Processa(*doc);
    return {200, doc->Lote + d() + doc->Chave + d() + doc->CStat + d() + doc->Motivo};
  }

  if (verbo == "cancela" || verbo == "encerra" || verbo == "inccond") {
    if (r.Metodo != "POST") return {200, Erro("EspdManException", "Método não suportado.")};
    std::string chave = Valor(r.Campos, "ChaveNota");
    Documento* doc = busca(chave);
    if (!doc) return {200, Erro(naoEncontrado, "MDF-e não foi encontrado: " + chave)};
    if (doc->Situacao != "AUTORIZADA")
      return {200, d() + "609" + d() + "Rejeição: MDF-e não está autorizado"};
    if (verbo == "cancela") {
      if (auto rec = recusasCancelamento.find(chave); rec != recusasCancelamento.end()) {
        auto [cstat, motivo] = rec->second;
        recusasCancelamento.erase(rec);
        return {200, d() + cstat + d() + motivo};
      }
      doc->Situacao = "CANCELADA";
      doc->ProtocoloCancelamento = NovoProtocolo();
      doc->DataCancelamento = Agora();
      doc->JustificativaCancelamento = Valor(r.Campos, "Justificativa");
      return {200, doc->ProtocoloCancelamento + d() + "135" + d() +
                       "Evento registrado e vinculado a MDF-e"};
    }
    if (verbo == "encerra") {
      // The closing must quote the authorisation's protocol, compared as text, and name some
      // municipality; otherwise nothing changes and the reply starts with an empty protocol, as
      // the other event refusals do.
      if (Valor(r.Campos, "NumProtocolo") != doc->Protocolo ||
          Valor(r.Campos, "CodMunicipioEncerramento").empty())
        return {200, d() + "631" + d() + "Rejeição: Dados do encerramento inválidos"};
      doc->Situacao = "ENCERRADA";
      doc->ProtocoloEncerramento = NovoProtocolo();
      doc->DataEncerramento = Agora();
      return {200, doc->ProtocoloEncerramento + d() + "135" + d() +
                       "Evento registrado e vinculado a MDF-e"};
    }
    // The situation stays AUTORIZADA, so more drivers can follow. The bar between name and CPF is
    // fixed, whatever the configured delimiter, and the event's protocol goes only into the reply.
    doc->Condutores.push_back(Valor(r.Campos, "NomeCondutor") + "|" +
                              Valor(r.Campos, "CPFCondutor"));
    return {200, NovoProtocolo() + d() + "135" + d() + "Evento registrado e vinculado a MDF-e"};
  }

  if (verbo == "email") {
    std::string chave = Valor(r.Campos, "ChaveNota");
    Documento* doc = busca(chave);
    if (!doc) return {200, Erro(naoEncontrado, "MDF-e não foi encontrado: " + chave)};
    doc->EmailEnviado = "S";
    doc->Emails = Valor(r.Campos, "EmailDestinatario");
    return {200, "Email enviado com sucesso"};
  }

  if (verbo == "xml") {
    std::string chave = Valor(r.Consulta, "ChaveNota");
    Documento* doc = busca(chave);
    // A cancelled or closed document still gets this XML, which says nothing of the event; one
    // waiting or rejected gets the same reply as an unknown key.
    if (!doc || doc->Situacao == "RECEBIDA" || doc->Situacao == "REJEITADA")
      return {200, Erro(naoEncontrado, "XML do MDF-e não encontrado: " + chave)};
    return {200, XmlAutorizadoMDFe(*doc)};
  }

  if (verbo == "imprime") {
    std::string chave = Valor(r.Consulta, "ChaveNota");
    if (!busca(chave)) return {200, Erro(naoEncontrado, "MDF-e não foi encontrado: " + chave)};
    return Imprime("mdfe", chave, r);
  }

  if (verbo == "status") {
    if (!vencido.empty())
      return {200, "Falha na consulta do status: CERTIFICADO VENCIDO EM " + vencido};
    return {200, "[Status]\r\nAMBIENTE=" + opcoes.Ambiente + "\r\nMODOATUAL=" + modos["mdfe"] +
                     "\r\nNORMAL=107 Serviço em Operação\r\n[Estatística]\r\nDocumentos=" +
                     std::to_string(documentos.size())};
  }

  if (verbo == "modo") {
    if (Tem(r.Consulta, "GETVENCIMENTOCERTIFICADO")) return {200, vencimento};
    if (Tem(r.Consulta, "GetConfig"))
      return {200, std::string("NumeroAutomatico=") + (numeracaoAutomatica["mdfe"] ? "1" : "0") +
                       "\r\nMODOOPERACAO=" + Maiusculas(modos["mdfe"])};
    if (Tem(r.Consulta, "Modo")) {
      std::string novo = Valor(r.Consulta, "Modo");
      std::string m = Maiusculas(novo);
      if (m != "NORMAL" && m != "CONTINGENCIA")
        return {200, Erro("EspdManException", "Modo inválido: " + novo)};
      // Kept as typed: Contingencia passes the check, is read back that way and shows as
      // CONTINGENCIA in GetConfig.
      modos["mdfe"] = novo;
      return {200, "OK" + d() + "Modo de emissão alterado para " + novo};
    }
    return {200, modos["mdfe"]};
  }

  return {200, Erro("EspdManException", "Verbo não suportado: mdfe/" + verboBruto)};
}

// ---- NFS-e -----------------------------------------------------------------------

}  // namespace vorta::edoc
