#pragma once
// An NF-e written as the document manager's TX2 text. The text is built
// from queries whose column aliases are the TX2 field names (the layout's
// tag and element, "vBC_W03"): one row per group, the last column of every
// query its key, which never becomes a line. The builder opens the queries
// of the header, references, billing, contributor observation, authorised
// readers, items and payments in a fixed order and wraps the groups in
// their keyword lines ("INCLUIR" ... "SALVAR", "INCLUIRITEM" ... ,
// "INCLUIRPARTE=YA" ...). The same line writer serves every kind of document.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"

namespace vorta {

class TDataSet;
class TF_eDoc;
struct TNFe;

class TNFeTX2 {
 public:
  explicit TNFeTX2(TF_eDoc& console) : c_(console) {}

  // Puts a note back in entry, as its sender does; the payment rule of the
  // document calls it before stopping the send.
  std::function<void(double)> VoltaParaDigitacao;

  // The current row's columns, but the last, as "alias=value" lines; null
  // columns write nothing, a value's line breaks become blanks.
  static void escreverTagsTX2(std::vector<std::string>& lista, TDataSet& query);
  // The same between the group's include and save markers.
  static void escreverGrupoTX2(std::vector<std::string>& lista, const std::string& abre,
                               const std::string& fecha, TDataSet& query);
  // Builds the note of nota.id_nota into nota.NFe and stores the text on the
  // note; raises on the checks of the document.
  void montarNFe(TNFe& nota);
  // Starts a batch: "NumLote=" + the next batch number, which it returns.
  double gerarNumeroLote(std::vector<std::string>& lista);
  std::string modeloDocumentoNota(double idNota);
  int tipoDocumentoNota(double idNota);
  // The date a technical note is in force from; Null when none is known.
  Variant lerDataVigenciaNotaTecnica(const std::string& codigo, const std::string& modelo,
                                     const std::string& ambiente, const std::string& versao,
                                     double empresa);
  void validarRegraTransportadora(double idNota);
  // hashCSRT of the published rule: SHA-1 of the technical responsible's
  // CSRT code followed by the access key, the digest in Base64.
  static std::string hashCSRT(const std::string& csrt, const std::string& chave);
  // An entity's invoicing ('FA') addresses, trimmed, blanks left out.
  static std::vector<std::string> emailsEntidade(const Variant& idEntidade);
  // The recipient's and the carrier's invoicing addresses, each joined by
  // ",", and the note's number.
  void buscarEmailsNota(double idNota, std::string& destinatarios, std::string& numero,
                        std::string& transportadora);
  void incluirEmailTX2(TNFe& nota);

 private:
  void montarReferenciasNFe(std::vector<std::string>& lista, double idNota);
  void montarCobrancaNFe(std::vector<std::string>& lista, double idNota);
  // Where an export's goods board and leave the country, in the header.
  void montarExportacaoNFe(std::vector<std::string>& lista, double idNota);
  // The contributor's observation: an invoiced note's order text, a cattle
  // settlement's early-slaughter map or an export order's container coverage.
  void montarObsContNFe(std::vector<std::string>& lista, double idNota);
  // An incoming supplies note whose category neither moves stock on entry
  // nor names the movement that reverses it cannot be cancelled: refused.
  void validarCategoriaNotaEntrada(double idNota);
  void montarAutXML(std::vector<std::string>& lista, double idNota);
  void montarItensNFe(std::vector<std::string>& lista, double idNota);
  // An incoming note's item with an import declaration: the declaration and
  // its additions as nested groups; nothing without a declaration.
  void montarDI(std::vector<std::string>& lista, double idNota, const Variant& idItem);
  // A direct export's drawback act and registration, into the item itself.
  void montarExportacaoItemNFe(std::vector<std::string>& lista, double idNota,
                               const Variant& idItem);
  // An indirect export's or batch remittance's notes, each as a detExport
  // group with the drawback act and the note in ExportInd; the act alone
  // when the item names no note.
  void montarDetExport(std::vector<std::string>& lista, double idNota, const Variant& idItem);
  void incluirPagamentosNFe(TNFe& nota);

  TF_eDoc& c_;
};

}  // namespace vorta
