#pragma once
// What the material of an incoming-note item brings and where it goes, as
// the unified and the earlier item forms both read it: the material's
// registration, the purchase unit and warehouse the database proposes, the
// company's automatic cost discount, the IVA parameters of a company
// abroad, the supplier's own product codes, the direct-application rule,
// the storage-remittance note an item returns from and the reception
// warehouse a note's items must keep. Each form decides what to do with
// the answers; none of these routines shows a message.
#include <optional>
#include <string>

#include "platform/core/Classes.h"
#include "platform/core/Variant.h"

namespace vorta {

class TControl;
class TDataSet;
class TDBCheckBox;
class TQuery;
class TWinControl;

// The material with its fiscal classification (NCM, digits only in NCM),
// whether a product of it is composed, its unit's description, and the
// billing and export descriptions of its products returned under a
// bulletin of note `nota`; empty when the code is no material.
Owned<TQuery> MaterialItemEntrada(const Variant& material, const Variant& nota);
// The name an item of the material takes: on a note with bulletins, the
// returned product's export description, else its billing description;
// else the material's own name.
std::string NomeMaterialItemEntrada(TQuery* material, bool comBoletim);

// The purchase unit the database proposes for the material on the note;
// Null when it proposes none or cannot answer.
Variant UnidadeCompraItemEntrada(const Variant& nota, const Variant& material);

// The warehouse a new item of the material starts in: the material's own
// when it is one of the company's, else the lowest active stock warehouse
// of the material in the company (or in none), else the material's own;
// Null when there is none at all.
Variant AlmoxarifadoPadraoItemEntrada(const Variant& empresa, const Variant& material);

// The discount percentage a new item of the material takes when the
// company discounts costs automatically (0 for a product under PIS/COFINS
// substitution); nothing when the company does not.
std::optional<double> DescontoCustoItemEntrada(const Variant& empresa, const Variant& material);

// The material's five IVA parameters (IVA_CODIGO_CFOP, IVA_RUBRO,
// IVA_INCISO, IVA_CAIXA, IVA_ALIQUOTA); empty unless all five are set.
Owned<TQuery> ParametrosIvaMaterial(const Variant& material);

// A company abroad takes the item's CFOP, rubro, inciso, casilla and rate
// from the material's IVA parameters; without them the clerk is told
// (error), `foco` takes the focus and the answer is false.
bool AplicaParametrosIvaItem(TDataSet* item, const std::string& material, TWinControl* foco);

// The material (CODIGO_MATERIAL, NOME_MATERIAL) the supplier names by its
// own code; empty when the supplier has no such code.
Owned<TQuery> MaterialDoFornecedor(const Variant& fornecedor, const std::string& codigo);

// The material search: name, code, product code and situation, with the
// supplier's own codes when the company keeps them and the note names a
// supplier (that supplier's materials and those linked to none), only
// materials returned under a bulletin when `soDeBoletim`. Blocked
// materials are painted red. The chosen code, Null on cancel.
Variant PesquisaMaterialItemEntrada(double fornecedor, bool soDeBoletim);

// The warehouses of the company holding an active stock row of the
// material; the chosen code, Null on cancel.
Variant PesquisaAlmoxarifadoItemEntrada(const Variant& material, const Variant& empresa);

// The material's type ('P' product, 'M' material, 'S' service) and whether
// it is always a direct application; `existe` false for no material.
struct TAplicacaoDiretaMaterial {
  bool existe = false;
  std::string tipo;
  bool sempre = false;
};
TAplicacaoDiretaMaterial AplicacaoDiretaMaterial(const Variant& material);
// An approved purchase-order item of the material was delivered by the note.
bool ExisteOrdemCompraAprovadaItemEntrada(const Variant& material, const Variant& nota);
// The cost-object lines of the item (note, material and warehouse).
void ExcluiDistribuicaoItemEntrada(const Variant& nota, const Variant& material,
                                   const Variant& almoxarifado);

// A product is never a direct application: a checked box (`caixa`, on
// APLICACAO_DIRETA) is refused and unchecked. While the item is typed, a
// material no approved purchase order of the note covers is a direct
// application, box locked, when its registration says it always is; else
// the box is open.
void VerificaAplicacaoDiretaItem(TDataSet* item, TDataSet* nota, TDBCheckBox* caixa);

// The code panel's order: the product code, the remittance note when the
// category records storage returns, the supplier's code, direct application.
void PosicionaPaineisCodigoItem(TControl* produto, TControl* remessa, TControl* fabricante,
                                TControl* aplicacao, bool comRemessa);

// The issued storage-remittance notes to the supplier's own customer entity
// that carry the material; the chosen number, Null on cancel.
Variant PesquisaNotaRemessaItemEntrada(const Variant& fornecedor, const Variant& material);
// The sequential of remittance note `numero` among those; Null when none.
Variant NotaRemessaItemEntrada(const std::string& numero, const Variant& fornecedor,
                               const Variant& material);

// The remittance note typed in `edit` links the item (SEQUENCIAL_NOTA_SAIDA);
// an empty text unlinks it, one not found unlinks it and is refused.
void NotaRemessaDoItem(TDataSet* item, TDataSet* nota, TWinControl* edit, const std::string& texto);

// The supplier's own code `codigo` names the item's material (name and code,
// unless the material may not change) and is kept on the item; false when
// the note's supplier has no such code.
bool MaterialDoFornecedorNoItem(TDataSet* item, TDataSet* nota, const std::string& codigo);

// An item whose warehouse differs from the reception warehouse the same
// note (company, number, series, supplier) already keeps the material in:
// the message naming both (`textoAlmoxarifado` as the clerk typed it); empty
// when the item may keep its warehouse.
std::string DivergenciaAlmoxarifadoRecepcao(TDataSet* nota, TDataSet* item,
                                            const std::string& textoAlmoxarifado);

}  // namespace vorta
